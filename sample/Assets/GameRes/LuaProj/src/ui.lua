-- What every screen needs.

local sound = require("sound")

local ui = {}

-- project.json makes this folder's bundle permanent. Otherwise every load would open it and decode its pictures anew.
local FOLDER = "Assets/GameRes/Ui/"

function ui.sprite(name)
    return QXGameCall.LoadSprite(FOLDER .. "Pictures/" .. name .. ".png")
end

-- Copies a template into the scene, below `parent` if there is one.
function ui.make(template, parent)
    return Engine.Instantiate(QXGameCall.LoadPrefab(FOLDER .. template .. ".prefab"), parent)
end

-- Registers the template of that name as a panel. Closing the panel hides it and keeps it.
function ui.registerPanel(name, options)
    local destroyOnClose, loadAtOnce = false, true
    QXFaceManager.Instance:Register(LuaFaceData(name, FOLDER .. name .. ".prefab", options.popup or PopupType.None,
                                                options.layer, destroyOnClose, options.dims or false, loadAtOnce))
end

-- A component of the object at `path` below `object`.
function ui.find(object, path, type)
    return object.transform:Find(path):GetComponent(type)
end

function ui.onClick(object, path, action)
    ui.find(object, path, "Button").onClick:AddListener(function()
        sound.click()
        action()
    end)
end

return ui
