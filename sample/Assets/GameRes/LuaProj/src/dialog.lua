-- A question with two buttons, above a mask that dims and blocks what lies beneath.

local ui = require("ui")

local dialog = {}

local panel, onConfirm

function dialog.prepare()
    ui.registerPanel("Dialog", {layer = LevelType.Panel, popup = PopupType.MinToMax, dims = true})
    QXFaceManager.Instance:MakeFace("Dialog", function(object)
        panel = object
        ui.onClick(panel, "Close", dialog.close)
        ui.onClick(panel, "Confirm", function()
            dialog.close()
            if onConfirm then onConfirm() end
        end)
    end)
end

-- Takes a table with title, message, confirm (the button's label) and, if anything is to follow, onConfirm.
function dialog.show(content)
    ui.find(panel, "Title", "Text").text = content.title
    ui.find(panel, "Message", "Text").text = content.message
    ui.find(panel, "Confirm/Label", "Text").text = content.confirm
    onConfirm = content.onConfirm
    QXFaceManager.Instance:Display("Dialog", nil)
end

function dialog.close()
    QXFaceManager.Instance:Close("Dialog")
end

return dialog
