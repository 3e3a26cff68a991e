/*
 * Declares sixteen empty component classes, three of them derived from StorageMapEditPanel, and
 * the function that registers them with the engine.
 */
#pragma once

#include "platform/scene/Component.h"

/// Components without fields or behaviour. They exist so that the templates that carry them load.
namespace QXGAME::StorageGame {

// The three panels below derive from this one, so a pointer to it can hold any of them; the other
// classes derive straight from engine::Component.
class StorageMapEditPanel : public engine::Component {};
class StorageMapAreaEditPanel : public StorageMapEditPanel {};
class StorageMapBaseEditPanel : public StorageMapEditPanel {};
class StorageMapBGEditPanel : public StorageMapEditPanel {};

class StorageMapEditPanelProp : public engine::Component {};
class StorageMapEditWindow : public engine::Component {};
class StorageMapGameWindow : public engine::Component {};
class StorageMapGameWindowAreaItem : public engine::Component {};
class StorageMapGameWindowBgItem : public engine::Component {};
class StorageMapGameWindowPropItem : public engine::Component {};
class StorageItemChooseWindow : public engine::Component {};
class StorageItemChooseWindowItem : public engine::Component {};
class StoragePropEditItem : public engine::Component {};
class StoragePropEditWindow : public engine::Component {};
class StorageMapEditController : public engine::Component {};
class StorageMapListWindow : public engine::Component {};

// Has to run before a template that carries one of these classes is loaded.
void RegisterStorageComponents();

}  // namespace QXGAME::StorageGame
