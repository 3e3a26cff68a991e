-- A long list that has objects only for the cells in view, and fills them again as it scrolls.

local dialog = require("dialog")
local guide = require("guide")
local saved = require("saved")
local sound = require("sound")
local ui = require("ui")

local levels = {}

local COUNT, MOST_STARS = 300, 3
local NEW, PLAYED = {0.18, 0.2, 0.38}, {0.39, 0.4, 0.93}
local STAR_WON, STAR_OPEN = {1, 0.79, 0.3}, {1, 1, 1, 0.18}

-- The cell may have shown another level before, so everything is set. The host counts cells from 0.
local function fill(cell, index)
    local level = index + 1
    local stars = saved.stars(level)
    cell:GetComponent("Image").color = stars > 0 and PLAYED or NEW
    ui.find(cell, "Number", "Text").text = tostring(level)
    for i = 1, MOST_STARS do
        ui.find(cell, "Star" .. i, "Image").color = i <= stars and STAR_WON or STAR_OPEN
    end
end

local function offer(list, level)
    local stars = saved.stars(level)
    dialog.show {
        title = "Level " .. level,
        message = ("第 %d 关\nYou have <b>%d of %d</b> stars.\nEvery play wins one."):format(level, stars, MOST_STARS),
        confirm = "Play",
        onConfirm = function()
            saved.setStars(level, math.min(stars + 1, MOST_STARS))
            list:UpdateCell(level)
        end,
    }
end

local function guideToFirstLevel(list)
    -- The list stays still meanwhile, or a drag could take the cell from under the guide.
    local view = list:GetComponent("ScrollView")
    view.vertical = false
    guide.pointAt(view.content:Find("0").owner, "Tap level 1 to begin\n点击第一关开始游戏",
                  function() view.vertical = true end)
end

function levels.build(list)
    list:Init(fill, function(_, index)
        sound.click()
        guide.finish()
        offer(list, index + 1)
    end)
    list:ShowList(COUNT)
    if guide.isDue() then guideToFirstLevel(list) end
end

return levels
