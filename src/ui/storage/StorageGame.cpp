/*
 * Makes the storage component classes known to the engine in one call.
 */
#include "ui/storage/StorageGame.h"

#include "platform/scene/ComponentType.h"

namespace QXGAME::StorageGame {

void RegisterStorageComponents() {
    // The list names all sixteen classes of the header, the base StorageMapEditPanel beside the
    // three derived from it; a class added there needs an entry here.
    engine::RegisterComponents<StorageMapEditPanel, StorageMapAreaEditPanel, StorageMapBaseEditPanel,
                               StorageMapBGEditPanel, StorageMapEditPanelProp, StorageMapEditWindow,
                               StorageMapGameWindow, StorageMapGameWindowAreaItem, StorageMapGameWindowBgItem,
                               StorageMapGameWindowPropItem, StorageItemChooseWindow,
                               StorageItemChooseWindowItem, StoragePropEditItem, StoragePropEditWindow,
                               StorageMapEditController, StorageMapListWindow>();
}

}  // namespace QXGAME::StorageGame
