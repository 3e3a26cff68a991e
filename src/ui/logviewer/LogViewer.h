#pragma once

#include <memory>
#include <optional>

#include "platform/assets/Texture.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "ui/logviewer/LogHistory.h"

/// Shows a tester the log on the device. F1, or three fingers on the screen, open it. Its toolbar clears the
/// log, asks the scripts to lock all levels, and closes it.
///
/// Give it an object of its own: it keeps that across scenes, and lays it over the screen when it opens.
class LogViewer final : public engine::Component {
public:
    /// Adds the ReporterGUI that draws it. Does nothing while it is open.
    void Open();
    bool IsOpen() const;

    /// For a GuiComponent's OnGui.
    void Draw();

    /// What was logged since it woke.
    std::vector<LogHistory::Entry> Entries() const;

    void DeclareFields(engine::Fields& fields) override;

    /// For the lock button, which without it shows a word.
    std::shared_ptr<engine::Texture> lockImage;

    /// After the close button has done its work.
    engine::Event<> onHidden;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Close();

    std::optional<LogHistory> history_;
};
