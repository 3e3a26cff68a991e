/*
 * Connects the dialog's two buttons to replaceable callbacks. Awake finds the buttons, OnEnable
 * attaches the listeners, and ShowTips fills in the text and callbacks before it activates the
 * object.
 */
#include "app/startup/NoticeBoxPanel.h"

#include "platform/scene/Fields.h"

using namespace engine;

void NoticeBoxPanel::ShowTips(std::string content, Action ok, Action cancel) {
    Content->SetText(std::move(content));
    RegisterCancanCallBack(std::move(cancel));
    RegisterConfigrmCallBack(std::move(ok));
    Owner().SetActive(true);
}

void NoticeBoxPanel::Hide() {
    Owner().SetActive(false);
}

void NoticeBoxPanel::DeclareFields(Fields& fields) {
    Component::DeclareFields(fields);
    fields("Content", Content);
}

void NoticeBoxPanel::Awake() {
    const auto buttonOf = [this](std::string_view name) {
        const Ref<RectTransform> child = Transform().Find(name);
        return child ? child->Owner().GetComponent<Button>() : nullptr;
    };
    BtnCancal = buttonOf("BtnCancel");
    BtnConfirm = buttonOf("BtnConfirm");
}

void NoticeBoxPanel::OnEnable() {
    Listen(BtnCancal, &NoticeBoxPanel::BtnCancalClickCallBack);
    Listen(BtnConfirm, &NoticeBoxPanel::BtnConfirmClickCallBack);
}

void NoticeBoxPanel::Listen(Ref<Button> button, Action NoticeBoxPanel::*callback) {
    if (!button)
        return;
    // OnEnable runs at every activation, so without this the listeners would pile up and one click
    // would call back several times.
    button->onClick.Clear();
    button->onClick.Add([self = Ref<NoticeBoxPanel>(this), callback] {
        NoticeBoxPanel& dialog = *self;
        // The callback is read at the click, not when the listener is added, so a later
        // registration still counts. An empty one just closes the dialog.
        if (dialog.*callback)
            (dialog.*callback)();
        dialog.Hide();
    });
}
