-- Plays the sample by itself, from the lobby to the open dialog, and quits: with 0, or with 1 if a step fails or
-- takes too long. It is there for machines without a screen; a board of your own can do without it.

local saved = require("saved")
local ui = require("ui")

local SECONDS_PER_STEP = 20

local function await(what, condition)
    local deadline = Engine.Time.realTime + SECONDS_PER_STEP
    while not condition() do
        assert(Engine.Time.realTime < deadline, "waited in vain for " .. what)
        coroutine.yield()
    end
    QXGameLog.Log("Tour: " .. what)
end

local function walk()
    local faces = QXFaceManager.Instance
    await("the lobby", function() return faces:IsDisplay("Lobby") and not Engine.Find("Splash") end)
    local lobby = Engine.Find("Lobby")

    if not saved.flag("guided", false) then
        await("the guide", function() return Engine.Find("Guide") end)
        QXGameBoardSDK.NativeEscClick()
        saved.setFlag("guided", false) -- The player has still to see it.
    end

    local banner = ui.find(lobby, "Banner", "ScrollView")
    banner:OnCustomPageChange(3)
    await("the banner's last page", function() return banner.horizontalNormalizedPosition > 0.999 end)

    local levels = ui.find(lobby, "Levels", "ScrollView")
    levels:GetComponent("QXGameCircleScrollView"):ScrollToPointByIndex(41, 1, Tween.Ease.OutCubic)
    await("level 42", function() return levels.content:Find("41") end)

    ui.find(levels.content, "41", "Button").onClick:Invoke()
    await("its dialog", function()
        local dialog = Engine.Find("Dialog")
        return faces:IsDisplay("Dialog") and ui.find(dialog, "Title", "Text").text == "Level 42"
            and dialog.transform.localScale.x == 1
    end)
end

local tour = coroutine.create(walk)
QXTimeTickTools.AddTimeTickTask(0, function()
    local ok, problem = coroutine.resume(tour)
    if not ok then QXGameLog.LogError("Tour: " .. tostring(problem)) end
    if coroutine.status(tour) == "dead" then Engine.Application.Quit(ok and 0 or 1) end
end, -1)
