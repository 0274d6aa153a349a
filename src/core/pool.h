#pragma once
// The one way every pool with a ring cursor is filled.

// Takes the slot at the cursor for a new entity: a cursor below 0 or past `limit` restarts at 0; the slot
// is taken whether or not it is alive (the oldest entity in ring order simply ends); the cursor advances.
// The caller sets the record's fields and its alive flag.
inline int PoolTake(int& cursor, int limit) {
    if (cursor < 0 || cursor > limit) cursor = 0;
    return cursor++;
}
