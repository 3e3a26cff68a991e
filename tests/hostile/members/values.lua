-- Arguments for a parameter, by what the binding layer says that it expects.

values = {}

function pick(list) return list[math.random(#list)] end
function oneIn(count) return math.random(count) == 1 end

UI = "Assets/GameRes/Ui/"

local INTEGERS = {-1, 255, 1000000, 1 << 24, 0x7fffffff, 0x7ffffffe, -0x80000000, 0xffffffff,
                  math.maxinteger, math.mininteger}
local FLOATS = {0 / 0, 1 / 0, -1 / 0, 3e38, -3e38, 1e300, 1e-40, 1e9, -1e9, -0.0, -1}
local ODD_TEXTS = {"", " ", "\0", "a\0b", "\xff\xfe", "\xe4\xb8", "字😀", "%s%n{}{0}", "(a*)*b[", "*", "a//b/", "-1",
                   "2147483647", "99999999999999999999", "1.2.x", ("long "):rep(500), ("["):rep(2000),
                   "<size=99999><b>a</i><color=#", "<a href=>", "\n\n", "ws://127.0.0.1:1", "http://127.0.0.1:1/a.png",
                   "127.0.0.1:1", "file://a", '{"a": [1, null]}'}
local NAMES = {"a", "b", "a/b", "1", "Cave", "Stage", "Viewport/Content", "Image", "Text", "Canvas", "ScrollView",
               "RectTransform", "LuaFaceBase", "SoundManager", ("k"):rep(32), "assets/gameres/ui_ab", "AssetBundle"}
local ASSETS = {"Cell.prefab", "Stage.prefab", "Red.png", "Tone.wav", "Broken.ttf", "Film.mp4", "Note.txt",
                "Screen.renderTexture", "Icons.spriteatlas", "Mask.mat", "Mask.shader"}
local FLOATS_IN = {Vector2 = 2, Vector3 = 3, Vector4 = 4, Quaternion = 4, Color = 4, Rect = 4}

local function number()
    return oneIn(2) and pick(FLOATS) or pick {0, 0.01, 0.5, 1, 2, 30}
end

local function integer(lowest, highest)
    local value = oneIn(3) and pick(INTEGERS) or math.random(0, 4)
    return math.max(lowest or value, math.min(highest or value, value))
end

local function text()
    if oneIn(3) then return pick(ODD_TEXTS) end
    if oneIn(3) then return pick {UI, UI:lower()} .. pick(ASSETS) end
    return oneIn(2) and "a" or pick(NAMES)
end

local function oddTable()
    local cycle, deep = {}, {}
    cycle[1], cycle.x = cycle, cycle
    for _ = 1, oneIn(4) and 2000 or 2 do deep = {deep} end
    local function raise() error("hostile") end
    return pick {{}, cycle, deep, {1, nil, 3}, {[0 / 1] = 1, [true] = 2, [1e9] = 3}, {x = 0 / 0, y = "a"},
                 setmetatable({}, {__index = raise, __len = raise, __tostring = raise, __pairs = raise}),
                 setmetatable({}, {__index = function() return 1 end, __len = function() return 1 << 62 end})}
end

-- `call` is the call that the function is handed to. Its mischief is limited, or two would keep each other going.
local function callback(call)
    local mischief, left = math.random(7), 3
    return function(...)
        cast.add(...)
        left = left - 1
        if left < 0 then return end
        Test.Trace("mischief " .. mischief .. " in a callback of " .. call.member.title)
        if mischief == 1 then error("hostile") end
        if mischief == 2 then cast.destroy(call.arguments[1]) end
        if mischief == 3 then cast.destroy((...)) end
        if mischief == 4 then calls.make(call) end
        if mischief == 5 then calls.another(call) end
        if mischief == 6 then coroutine.yield() end
        return values.any(call)
    end
end

function values.any(call)
    local kind = pick {"nil", "boolean", "number", "integer", "string", "function", "table", "Object", "destroyed",
                       "anything"}
    if kind == "table" then return oddTable() end
    return values.fitting(kind, call)
end

function values.fitting(expected, call)
    local element = expected:match("^list of (.*)")
    local value, key = expected:match("^table of (.*) by (.*)")
    local either, other = expected:match("^(.-) or (.*)")
    if other == "nil" and oneIn(5) then return nil end
    if element or value then
        local result = {}
        for i = 1, math.random(0, 3) do
            result[key and values.fitting(key, call) or i] = values.fitting(element or value, call)
        end
        return result
    end
    if either then return values.fitting((other == "nil" or oneIn(2)) and either or other, call) end

    if expected == "nil" then return nil end
    if expected == "value" then return values.any(call) end
    if expected == "boolean" then return oneIn(2) end
    if expected == "number" then return number() end
    if expected == "string" then return text() end
    if expected == "function" then return callback(call) end
    if expected == "Engine.Bytes" then return oneIn(2) and text() or Engine.Bytes(text()) end
    if expected:find("^integer") then
        return integer(tonumber(expected:match("from (%S+)")), tonumber(expected:match("to (%S+)")))
    end
    if FLOATS_IN[expected] then
        return {table.unpack({number(), number(), number(), number()}, 1, FLOATS_IN[expected])}
    end
    -- What is no class is an enumeration.
    return cast.find(expected) or integer()
end
