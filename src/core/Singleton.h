#pragma once

namespace QXGAME::QXBoard {

/// A plain object of which there is one, made on first use and kept for the life of the process.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!instance)
            instance = new T();
        return *instance;
    }

private:
    static inline T* instance = nullptr;
};

}  // namespace QXGAME::QXBoard
