-- The first screen. Its two scrolling parts have modules of their own.

local banner = require("lobby.banner")
local dialog = require("dialog")
local levels = require("lobby.levels")
local sound = require("sound")
local ui = require("ui")

local lobby = {}

local MUSIC_ON, MUSIC_OFF = {0.31, 0.82, 0.77}, {0.3, 0.33, 0.5}

local function buildMusicButton(panel)
    local function setMusic(on)
        sound.setMusic(on)
        ui.find(panel, "Header/Music", "Image").color = on and MUSIC_ON or MUSIC_OFF
    end
    setMusic(sound.musicIsOn())
    ui.onClick(panel, "Header/Music", function() setMusic(not sound.musicIsOn()) end)
end

local function showHelp()
    sound.click()
    dialog.show {
        title = "How to play",
        message = "Swipe the banner, scroll the levels and tap one to win a star.\nBack (Esc) closes a dialog, "
            .. "and F1 opens the log.",
        confirm = "Got it",
    }
end

function lobby.open()
    ui.registerPanel("Lobby", {layer = LevelType.Normal})
    -- Displayed first: only in its layer does a panel have a size, which the list needs to know.
    local panel = QXFaceManager.Instance:Display("Lobby", nil)

    buildMusicButton(panel)
    banner.build(ui.find(panel, "Banner", "ScrollView"))
    levels.build(ui.find(panel, "Levels", "QXGameCircleScrollView"))

    local link = "<color=#4fd1c5>Read how to play</color>"
    ui.find(panel, "Help", "HrefTextEx"):SetText("New here? {eventStr}", link, nil, showHelp)
end

return lobby
