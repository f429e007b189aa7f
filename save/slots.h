// Moving a game between the running field and a slot of the settings store.
#pragma once

#include "save/saverecord.h"

namespace tvr {

class FieldView;

// Positions and visibility of the gods, demon units, bosses and the map picture of the field.
FieldUnits fieldUnitsOf(const FieldView& f);
void putFieldUnits(FieldView& f, const FieldUnits& u);

// Writes the running game into slot 0..3 in one go. False when the store refused it; the slot then holds
// what it held before, and *why says for the player what went wrong.
bool writeSlot(int slot, QString* why = nullptr);
// Ends any scene or game-over screen and puts slot 0..3 into the game state and onto the field map.
void readSlot(int slot);
// Whether slot 0..3 holds a saved game (its "savemode", read from the store now).
i16 readSlotSavemode(int slot);

// The gods share one set of neighbour flags, worked out at every corner a god passes; after a load they are
// worked out again for each god that walks between two corners (see slots.cpp).
void flagsForGodsBetweenCorners(FieldView& f);

} // namespace tvr
