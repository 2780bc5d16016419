// Finding, removing and handing on records in the lists that managers keep, so that each manager need not spell it out.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

/// The first element whose projection equals `value`, or null. The element is const when the list is.
///
///     const GuildMemberInfo* member = findIn(members_, roleId, &GuildMemberInfo::roleId);
///
/// A packed record's field cannot be projected to, since the projection would give a reference to it: use findIf.
template <class List, class Value, class Projection = std::identity>
auto* findIn(List& list, const Value& value, Projection projection = {}) {
    const auto found = std::ranges::find(list, value, projection);
    return found == std::ranges::end(list) ? nullptr : std::addressof(*found);
}

/// The first element for which `predicate` is true, or null.
template <class List, class Predicate>
auto* findIf(List& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found == std::ranges::end(list) ? nullptr : std::addressof(*found);
}

/// Removes the element to which `element` points, as found in the list by findIn or findIf. False for null.
template <class T>
bool eraseElement(std::vector<T>& list, const T* element) {
    if (!element)
        return false;
    list.erase(list.begin() + (element - list.data()));
    return true;
}

/// Hands the elements that match to `handle`, oldest first, and keeps the others in their order. An element that
/// `handle` adds to the list goes after those kept before it, as if the list were being built anew.
///
///     takeMatching(waiting_, [id](const Line& line) { return line.senderId == id; }, [this](Line line) { show(line);
///     });
template <class T, class Matches, class Handle>
void takeMatching(std::vector<T>& list, Matches matches, Handle handle) {
    for (T& element : std::exchange(list, {})) {
        if (matches(std::as_const(element)))
            handle(std::move(element));
        else
            list.push_back(std::move(element));
    }
}
