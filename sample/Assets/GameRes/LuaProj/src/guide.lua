-- The guide of the first start: it darkens the screen and lets only one object be touched.

local saved = require("saved")
local ui = require("ui")

local guide = {}

local mask, timer, onFinish

function guide.isDue()
    return not saved.flag("guided", false)
end

function guide.pointAt(target, tip, finished)
    mask, onFinish = ui.make("Guide"):GetComponent("QXGuideMask"), finished

    -- The target moves when the lobby is fitted to the screen, so this looks every frame.
    local shownAt
    timer = QXTimeTickTools.AddTimeTickTask(0, function()
        local centre = mask:GetTargetCenter(target.transform)
        if centre == shownAt then return end
        shownAt = centre
        mask:CreateCircleMaskoffset(target, 10, nil, tip, true)
    end, -1)
end

-- Does nothing unless the guide is showing.
function guide.finish()
    if not mask then return end
    QXTimeTickTools.RemoveTimerTaskByID(timer)
    Engine.Destroy(mask.owner)
    mask = nil
    saved.setFlag("guided", true)
    onFinish()
end

return guide
