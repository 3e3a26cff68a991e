-- Calls the entries of `members`. An access is "get", which also stands for a call, or "set".

calls = {}

local OPERATORS = {
    __add = function(a, b) return a + b end, __sub = function(a, b) return a - b end,
    __mul = function(a, b) return a * b end, __div = function(a, b) return a / b end,
    __eq = function(a, b) return a == b end, __concat = function(a, b) return a .. b end,
    __unm = function(a) return -a end, __len = function(a) return #a end, __tostring = tostring,
}

local function classOf(member)
    local class = _G
    for name in member.owner:gmatch("[^.]+") do class = class[name] end
    return class
end

local function invoke(member, access, ...)
    local object, second, third = ...
    if member.kind == "constructor" then return classOf(member)(...) end
    if member.kind == "indexer" then
        if access == "get" then return object[second] end
        object[second] = third
    elseif member.kind == "property" then
        if not member.ofObjects then object, second = classOf(member), object end
        if access == "get" then return object[member.name] end
        object[member.name] = second
    elseif member.name:find("^__") then
        return OPERATORS[member.name](...)
    else
        return (member.ofObjects and object or classOf(member))[member.name](...)
    end
end

function calls.try(member, access, arguments)
    return pcall(invoke, member, access, table.unpack(arguments, 1, arguments.n))
end

local function show(value, depth)
    if type(value) == "string" then return ("%q"):format(value:sub(1, 40)) end
    if type(value) ~= "table" then return select(2, pcall(tostring, value)) end
    local parts = {}
    for i = 1, depth > 0 and (rawget(value, "n") or math.min(rawlen(value), 4)) or 0 do
        parts[i] = show(rawget(value, i), depth - 1):sub(1, 80)
    end
    return "{" .. table.concat(parts, ", ") .. "}"
end

local function judge(call, line, succeeded, ...)
    if succeeded then
        if call.isMisfit then Test.Fail(line .. " raised no error") end
        return cast.add(...)
    end
    -- A member that overrides this one has its own class in the name.
    local message, member = tostring((...)), call.member
    local name = member.kind == "constructor" and member.title or member.name
    if not message:find(name, 1, true) and not message:find("hostile") then
        Test.Fail(line .. " raised an error without its name: " .. message)
    end
end

function calls.make(call)
    local line = ("%s %s %s"):format(call.access, call.member.title, show(call.arguments, 2))
    Test.Trace(line)
    judge(call, line, calls.try(call.member, call.access, call.arguments))
end

-- A call whose arguments have the right types. Nothing when there is no object to make it on.
local function prepare(member, access, overload, object)
    local call = {member = member, access = access, arguments = {n = #overload}}
    for position, expected in ipairs(overload) do call.arguments[position] = values.fitting(expected, call) end
    if member.ofObjects then
        call.arguments[1] = object or cast.find(member.owner)
        if not call.arguments[1] then return nil end
    end
    return call
end

local function forEachOverload(first, last, visit)
    for index = first, last do
        for _, access in ipairs {"get", "set"} do
            for _, overload in ipairs(members[index][access]) do visit(members[index], access, overload) end
        end
    end
end

-- Lua itself decides what an operator gets, and which keys reach an indexer.
local function isPlain(member)
    return member.kind ~= "indexer" and not member.name:find("^__")
end

function calls.misfits(first, last)
    forEachOverload(first, last, function(member, access, overload)
        local function expectError(spoil)
            local call = prepare(member, access, overload)
            call.isMisfit = true
            spoil(call.arguments)
            calls.make(call)
        end
        if not prepare(member, access, overload) then
            return Test.Fail("cast.lua has no object for " .. member.title)
        end
        if not isPlain(member) then return end

        local skipped, fewest, takesAnything = member.ofObjects and 1 or 0, #overload, {}
        for _, other in ipairs(member[access]) do
            fewest = math.min(fewest, other.required)
            for position, expected in ipairs(other) do
                takesAnything[position] = takesAnything[position] or expected:find("^value")
            end
        end
        for position = skipped + 1, #overload do
            if not takesAnything[position] then
                expectError(function(arguments) arguments[position] = coroutine.running() end)
            end
        end
        if member.kind == "property" then return end
        expectError(function(arguments) arguments.n = 30 end)
        if fewest > skipped then expectError(function(arguments) arguments.n = fewest - 1 end) end
    end)
end

local function makeHostile(member, object)
    local access = #member.set > 0 and (#member.get == 0 or not oneIn(4)) and "set" or "get"
    local call = prepare(member, access, pick(member[access]), object)
    if not call then return end
    local skipped = member.ofObjects and 1 or 0
    if isPlain(member) and call.arguments.n > skipped and oneIn(6) then
        call.arguments[math.random(skipped + 1, call.arguments.n)] = values.any(call)
    end
    calls.make(call)
end

-- Another member of the same class, on the same object.
function calls.another(call)
    local siblings = {}
    for _, member in ipairs(members) do
        if member.owner == call.member.owner then siblings[#siblings + 1] = member end
    end
    makeHostile(pick(siblings), call.member.ofObjects and call.arguments[1])
end

function calls.hostile(first, last)
    for _ = first, last do
        makeHostile(members[math.random(first, last)])
        if oneIn(2) then makeHostile(members[math.random(first, last)]) end
        if oneIn(2) then makeHostile(pick(members)) end
    end
end

-- A tutorial may point at something that has just been closed.
local TAKE_DESTROYED = {CreateGuide = true, CreateRectangleGuide = true, ShowBackBtn = true}

function calls.onDestroyed(first, last)
    forEachOverload(first, last, function(member, access, overload)
        local call = member.ofObjects and isPlain(member) and prepare(member, access, overload)
        if call and pcall(Engine.DestroyImmediate, call.arguments[1]) then
            call.isMisfit = Engine.IsNull(call.arguments[1])
                and not (member.owner == "Engine.SceneObject" and TAKE_DESTROYED[member.name])
            calls.make(call)
        end
    end)
end
