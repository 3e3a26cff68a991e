local saved = require("saved")

local sound = {}

local FOLDER = "Assets/GameRes/Sounds/"

function sound.click()
    QXSoundManager.Instance:PlayAudio(FOLDER .. "Click.wav")
end

function sound.musicIsOn()
    return saved.flag("music", true)
end

function sound.setMusic(on)
    saved.setFlag("music", on)
    if on then
        QXSoundManager.Instance:PlayBg(FOLDER .. "Music.ogg", true)
    else
        QXSoundManager.Instance:CloseBG()
    end
end

return sound
