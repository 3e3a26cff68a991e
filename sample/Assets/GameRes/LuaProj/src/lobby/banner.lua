-- Pages that turn on a swipe, or by themselves, with a dot for each.

local ui = require("ui")

local banner = {}

local PAGES = {
    {picture = "Dawn", title = "Sunrise Hills", subtitle = "日出山丘"},
    {picture = "Sea", title = "Open Sea", subtitle = "扬帆出海"},
    {picture = "Night", title = "Starry Peaks", subtitle = "星夜群山"},
}

local DOT_SPACING = 40
local TURN_SECONDS, STAY_SECONDS = 0.25, 5
local SWIPE = 0.15 / (#PAGES - 1) -- How far a swipe must go, as a share of the whole way.
local HORIZONTAL = 1

function banner.build(view)
    local width = view.viewport.rect.width
    view.content.sizeDelta = {width * #PAGES, 0}

    local dots = {}
    for i, content in ipairs(PAGES) do
        local page = ui.make("BannerPage", view.content)
        page.transform.anchoredPosition = {width * (i - 0.5), 0}
        page:GetComponent("Image").sprite = ui.sprite(content.picture)
        ui.find(page, "Title", "Text").text = content.title
        ui.find(page, "Subtitle", "Text").text = content.subtitle

        dots[i] = ui.make("BannerDot", view.transform:Find("Dots")):GetComponent("Image")
        dots[i].transform.anchoredPosition = {DOT_SPACING * (i - (#PAGES + 1) / 2), 0}
    end

    local function lightDot(page) -- The host counts pages from 0.
        for i, dot in ipairs(dots) do dot.color = {1, 1, 1, i == page + 1 and 1 or 0.25} end
    end
    lightDot(0)
    view:OnInit(TURN_SECONDS, true, STAY_SECONDS, SWIPE, HORIZONTAL, #PAGES, lightDot)
end

return banner
