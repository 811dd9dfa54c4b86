/*
 * Maps each of the nine alignments to its point in a unit rectangle with y growing upward, for use
 * as a pivot or an anchor.
 */
#include "engine/ui/Align.h"

namespace engine::ui {

Vector2 AlignPoint(Align a) {
    switch (a) {
        case TopLeft:
            return {0.0f, 1.0f};
        case Top:
            return {0.5f, 1.0f};
        case TopRight:
            return {1.0f, 1.0f};
        case Left:
            return {0.0f, 0.5f};
        case Center:
            return {0.5f, 0.5f};
        case Right:
            return {1.0f, 0.5f};
        case BottomLeft:
            return {0.0f, 0.0f};
        case Bottom:
            return {0.5f, 0.0f};
        case BottomRight:
            return {1.0f, 0.0f};
    }
    // A value outside the enum gives the centre.
    return {0.5f, 0.5f};
}

}  // namespace engine::ui
