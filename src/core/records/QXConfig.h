#pragma once

namespace QXGAME {

/// The place for the native adapter's settings, of which there are none.
class QXConfig {};

}  // namespace QXGAME
