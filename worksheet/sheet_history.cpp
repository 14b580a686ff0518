/*
 * Keeps two stacks of sheet snapshots, newest at the back. Recording pushes the earlier sheet for
 * undo and empties redo. Undo and redo are the same `step` with the stacks swapped, which moves
 * the current sheet onto the other one.
 */
#include "worksheet/sheet_history.h"

namespace panuvo {

bool SheetHistory::record(SheetSnapshot before, const SheetSnapshot& after) {
    if (before == after)
        return false;
    record_change(std::move(before));
    return true;
}

void SheetHistory::record_change(SheetSnapshot before) {
    push(undo_, std::move(before));
    redo_.clear();
}

std::optional<SheetSnapshot> SheetHistory::undo(SheetSnapshot current) {
    return step(undo_, redo_, std::move(current));
}

std::optional<SheetSnapshot> SheetHistory::redo(SheetSnapshot current) {
    return step(redo_, undo_, std::move(current));
}

// A step whose sheet is the one shown already would look like a key that does
// nothing: such steps are passed over.
std::optional<SheetSnapshot> SheetHistory::step(std::deque<SheetSnapshot>& from,
                                                std::deque<SheetSnapshot>& to,
                                                SheetSnapshot current) {
    // Equal snapshots are discarded for good; if nothing else is left, `current` is not stored
    // either.
    while (!from.empty() && from.back() == current)
        from.pop_back();
    if (from.empty())
        return std::nullopt;
    SheetSnapshot shown = std::move(from.back());
    from.pop_back();
    push(to, std::move(current));
    return shown;
}

void SheetHistory::push(std::deque<SheetSnapshot>& stack, SheetSnapshot snapshot) {
    stack.push_back(std::move(snapshot));
    // A push exceeds the limit by one at most; the oldest snapshot then replaces whatever
    // `dropped_` still held.
    while (stack.size() > steps_) {
        dropped_ = std::move(stack.front());
        stack.pop_front();
    }
}

} // namespace panuvo
