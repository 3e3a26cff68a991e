#pragma once

#include <string>

namespace engine {

/// Messages from outside the frame, such as native code, to a scene object by name.
class Messages {
public:
    /// Any thread. At the beginning of the next frame the components of the active object of that name get
    /// OnMessage. A message that nothing takes is logged as a warning.
    static void Post(std::string objectName, std::string method, std::string argument);

private:
    friend class FrameLoop;
    static void DeliverAll();
};

}  // namespace engine
