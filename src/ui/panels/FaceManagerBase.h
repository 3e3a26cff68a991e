#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Log.h"
#include "ui/panels/FaceLevel.h"
#include "ui/panels/FacePopup.h"

namespace QXGAME::QXBoard {

/// What the two panel managers share: descriptions by name, and at most one instance of each.
///
/// A panel's callbacks may display, close or lose any panel, their own included. Before Init every operation
/// but IsDisplay throws NullReferenceError. Names go by value, since a callback may drop the description that
/// the caller took one from.
class FaceManagerBase : public engine::Component {
public:
    template <class Value>
    using Table = std::optional<std::map<std::string, Value>>;

    Table<std::shared_ptr<FaceData>> FaceDatas;

    /// Instances that MakeFace has prepared and that have not been displayed yet.
    Table<engine::Ref<engine::SceneObject>> PreloadGO;

    /// The panels that are shown, and those that are closed and kept.
    Table<engine::Ref<FaceBase>> OpenFaces;

    /// Empties the tables and builds the layers below the active object "FaceRoot", destroying what is there.
    void Init();

    /// False when the name is taken.
    bool Register(std::shared_ptr<FaceData> data);

    /// False when the name is not registered. Instances are left alone.
    bool UnRegister(const std::string& faceName);

    /// Instantiates the template ahead of Display and hands the instance to `callback`, which may be empty.
    /// Nothing happens for a panel that is open. An unregistered name is a RangeError.
    void MakeFace(std::string faceName, engine::Callback<void(engine::Ref<engine::SceneObject>)> callback);

    /// Opens the panel unless it is shown, and runs its display step. An unregistered name is a RangeError.
    virtual engine::Ref<FaceBase> Display(std::string faceName, std::any data);

    bool IsDisplay(const std::string& faceName) const;

    /// Hides the panel and runs its dismiss step. One that is marked IsLose is then lost, unless that step
    /// has displayed it again.
    void Close(std::string faceName);
    void CloseAll(const std::string& ignore);

    /// Closes the panel if it is shown, and destroys it at the end of the frame.
    void LoseFace(std::string faceName);
    void LoseFace(FaceBase& face);

protected:
    struct Traits {
        const engine::ComponentType& panelClass;  ///< What every description's class must derive from.
        bool logsSteps;
        bool losingUnregisters;
    };

private:
    virtual Traits GetTraits() const = 0;

    std::shared_ptr<FaceData> DescriptionOf(const std::string& faceName);

    /// Nothing when the name is not open, or its instance has been destroyed behind the manager's back.
    engine::Ref<FaceBase> FindOpen(const std::string& faceName);
    engine::Ref<FaceBase> Make(const std::string& faceName, std::shared_ptr<FaceData> description);
    void Show(engine::Ref<FaceBase> face);
    void LogStep(engine::LogLevel level, const std::string& text) const;

    std::optional<FacePopup> facePopup;
    std::optional<FaceLevel> faceLevel;

    /// Panels whose make step is running. They are not open yet, but a display request from there finds them.
    std::map<std::string, engine::Ref<FaceBase>> beingMade_;
};

}  // namespace QXGAME::QXBoard
