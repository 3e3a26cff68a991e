-- The objects that calls are made on and with: a scene that is set up anew for each group of members, and whatever
-- the host has handed out since.

cast = {}

local byClass, known, stage
local LOAD_PATTERNS = {QXResourceManager.CurLoadPattern, QXSceneLoadManager.CurLoadPattern}

local function file(class, object)
    byClass[class] = byClass[class] or {}
    table.insert(byClass[class], object)
end

function cast.add(...)
    for i = 1, select("#", ...) do
        local value = select(i, ...)
        if type(value) == "table" and type(rawget(value, 1)) == "userdata" then value = value[1] end
        if type(value) == "userdata" and not known[value] then
            known[value] = true
            file("anything", value)
            for _, class in ipairs(Test.ClassesOf(value)) do file(class, value) end
        end
    end
    return ...
end

-- The first ones are those that were set up with care, so they come up most often.
function cast.find(class)
    local objects = byClass[class]
    if not objects then return nil end
    local object = objects[math.random(math.random(#objects))]
    return Engine.IsNull(object) and objects[math.random(#objects)] or object
end

function cast.destroy(object)
    local destroy = pick {Engine.Destroy, Engine.DestroyImmediate}
    pcall(function() destroy(oneIn(2) and object.owner or object) end)
end

function cast.storeWorks()
    local loaded, template = pcall(QXGameCall.LoadPrefab, UI .. "Stage.prefab")
    return loaded and template ~= nil and QXAssetBundleManager.Instance.IsReady
end

local function part(path, type)
    return cast.add(stage.transform:Find(path):GetComponent(type))
end

function cast.clear()
    for _, object in ipairs(byClass and byClass.Object or {}) do
        pcall(function() Engine.DestroyImmediate(object.owner or object) end)
    end
    for _, name in ipairs {"Stage", "FaceRoot", "Main", "Cave", "Cell"} do
        while Engine.Find(name) do Engine.DestroyImmediate(Engine.Find(name)) end
    end
    byClass, known = {}, {}
    Engine.Time.timeScale = 1
    QXResourceManager.CurLoadPattern, QXSceneLoadManager.CurLoadPattern = table.unpack(LOAD_PATTERNS)
end

local function enterScene()
    stage = Engine.Instantiate(QXGameCall.LoadPrefab(UI .. "Stage.prefab"))
    local button = part("Button", "Button")
    local list = part("List", "QXGameCircleScrollView")
    cast.add(button.owner, button.transform, button.onClick, list.owner, list.transform, stage, stage.transform)
    list:Init(cast.add, cast.add)
    list:ShowList(20)
    part("Pages", "ScrollView"):OnInit(0.1, true, 1, 0.1, 1, 3, cast.add)
    part("Pages/Viewport/Content/Chart", "LineChart"):AddSeries()
    part("Link", "HrefTextEx"):SetText("a link", "link", "#ff0000", cast.add)
    for path, types in pairs {
        ["List"] = {"ScrollView", "Image"}, ["List/Viewport"] = {"RectClip"}, ["Pages"] = {"RawImage"},
    } do
        for _, type in ipairs(types) do part(path, type) end
    end
    part("Pages/Viewport/Content", "GridLayout")
    part("Field", "InputField")
    part("Field/Text", "Text")
    part("Button", "UIPointerOtherAreaCall")
    part("Button", "Animator")
    part("Button", "AudioSource")
    part("Guide", "EventPenetrate")
    part("Guide", "QXGuideMask"):CloseGuideMask()
    cast.add(stage:GetComponent("Canvas"), stage:GetComponent("CanvasScaler"))

    local gone = Engine.SceneObject("Gone")
    for _, object in ipairs {gone, gone.transform, gone:AddComponent("Image")} do file("destroyed", object) end
    Engine.DestroyImmediate(gone)
end

local function enterPanels()
    Engine.SceneObject("FaceRoot"):AddComponent("Canvas")
    local panels = cast.add(QXFaceManager.Instance)
    panels:Init()
    panels:Register(cast.add(LuaFaceData("a", UI .. "Cell.prefab", PopupType.MinToMax, LevelType.Panel, false, true,
                                         false)))
    panels:Display("a", {})
    cast.add(Engine.FindComponent("LuaFaceBase"))
    cast.add(GameObjectPool("a", QXGameCall.LoadPrefab(UI .. "Cell.prefab"), 2, stage.transform))
end

local function enterAssets()
    for _, asset in ipairs {"Cell.prefab", "Red.png", "Tone.wav", "Broken.ttf", "Film.mp4", "Note.txt",
                            "Screen.renderTexture", "Icons.spriteatlas", "Mask.mat", "Mask.shader"} do
        cast.add(QXResourceManager.Load(UI .. asset))
    end
    local store = QXAssetBundleManager.Instance
    cast.add(QXGameCall.LoadSprite(UI .. "Red.png"), store:LoadAssetAsync((UI .. "Note.txt"):lower()))
    cast.add(store:LoadSceneAsync("Cave", Engine.LoadSceneMode.Additive))
end

local function enterOthers()
    local network = QXNetworkManager.Instance
    network:InitService(NetworkProtocol.WebSocket, 4)
    network:Connect("ws://127.0.0.1:1")
    QXFileTools.WriteTextToFile("b/a", "text")
    cast.add(network.Session, ByteBuffer(nil), ByteBuffer(("\1"):rep(40)), Engine.Bytes(8), Engine.Vector2(1, 2),
             Engine.Vector3(1, 2, 3), Engine.Vector4(), Engine.Quaternion.identity, Engine.Color.white,
             Engine.Rect(0, 0, 4, 4), QXTimeTools.DateTimeNow(), QXNetworkTools.ToIPEndPoint("127.0.0.1:1"),
             Tween.Scale(stage.transform, {1, 1, 1}, 1), QXFileTools.GetFileInfos("b"),
             QXFileTools.CopyStreamingAssetsToFile("a", "b/b"))
    cast.add(stage.transform:StartTask(QXFileTools.CopyStreamingAssetsToFile("a", "b/c")))
end

local function enterServices()
    cast.add(Sdk.AppIdentity(1, "a"), String("a字 b"), Test.Records())
    LoginHelper.InitSDK()
    cast.add(Sdk.UpdateFactory():CreateManager(DolphinMgr.Instance, UpdateDataSourceUpdate()))
end

-- Every constructor that takes nothing, and every property of a class or of an object so far.
local function enterWhatIsWithinReach()
    for _ = 1, 2 do
        for _, member in ipairs(members) do
            local overload = member.get[1]
            if overload and (member.kind == "property" or member.kind == "constructor" and overload.required == 0) then
                local object = member.ofObjects and byClass[member.owner]
                if object or not member.ofObjects then
                    cast.add(select(2, calls.try(member, "get", object and {object[1], n = 1} or {n = 0})))
                end
            end
        end
    end
end

function cast.enter()
    for _, enter in ipairs {enterScene, enterPanels, enterAssets, enterOthers, enterServices, enterWhatIsWithinReach} do
        xpcall(enter, Test.Fail)
    end
end
