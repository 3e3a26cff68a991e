-- What the protocol-buffer tests share. FOLDER holds the .proto files, and TEMP is theirs to write in.

pb, pbio, conv = require "pb", require "pb.io", require "pb.conv"
buffer, slice = require "pb.buffer", require "pb.slice"

function protoc(arguments, input)
    assert(pbio.dump(TEMP .. "/input", input or ""))
    local pipe = io.popen(("protoc -I'%s' %s <'%s/input'"):format(FOLDER, arguments, TEMP))
    local output = pipe:read("a")
    assert(pipe:close())
    return output
end

function descriptors(arguments)
    return protoc("-o /dev/stdout " .. arguments)
end

function same(actual, expected, path)
    path = path or "value"
    if type(actual) == "table" and type(expected) == "table" then
        for key in pairs(actual) do assert(expected[key] ~= nil, path .. " has " .. key) end
        for key, value in pairs(expected) do same(actual[key], value, path .. "." .. key) end
    elseif actual ~= expected or math.type(actual) ~= math.type(expected) then
        error(("%s is %s, not %s"):format(path, actual, expected))
    end
end

function fails(text, action, ...)
    local ok, message = pcall(action, ...)
    assert(not ok, "no error: " .. text)
    assert(message:find(text, 1, true), message)
end

SET = descriptors "--include_imports board2.proto"
assert(pb.load(SET))
