-- The host runs this module once the splash is over and the content is installed.

if os.getenv("QXBOARD_SAMPLE_TOUR") then require("tour") end

local dialog = require("dialog")
local guide = require("guide")
local lobby = require("lobby")

-- The host calls the functions of this table. On a desktop, Escape is the Back key.
QXGameBoardSDK = {
    NativeEscClick = function()
        guide.finish()
        dialog.close()
    end,
}

QXFaceManager.Instance:Init()
dialog.prepare()
lobby.open()
QXGameLog.Log("Welcome to the sample. F1 or three fingers show this log.")
