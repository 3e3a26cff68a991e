#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Component.h"

namespace engine {

/// Late in every frame, gives the active children one size and places them in rows from the upper left.
class GridLayout : public Component {
public:
    enum class Constraint {
        Flexible,  ///< As many columns as fit.
        FixedColumnCount,
        FixedRowCount,
    };

    struct Padding {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;

        void DeclareFields(Fields& fields);
    };

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Padding padding;
    Constraint constraint = Constraint::Flexible;

    /// The number of columns or rows of a fixed constraint.
    int constraintCount = 2;

    void DeclareFields(Fields& fields) override;

private:
    void LateUpdate() override;

    /// At least 1.
    int ColumnsFor(int cells) const;
};

}  // namespace engine
