/*
 * Passes the tapped star's number to the owning popup, if any.
 */
#include "game/features/RatingStarItem.h"

#include "game/features/PopupRating.h"

void RatingStarItem::SelectStar() {
    if (Owner) Owner->InitStar(Star);
}
