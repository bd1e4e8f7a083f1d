/*
 * Searches entries through a callback, so the same code serves any control that can return text by
 * index. Insertion uses a binary search and relies on the entries being in order already; finding
 * is a linear scan and does not.
 */
#include "platform/ui/controls/list_search.h"

namespace zl::ui {

int SortedInsertIndex(int count, const ItemText& textAt, const QString& text)
{
    int low = 0;
    int high = count;
    while (low < high) {
        const int mid = (low + high) / 2;
        // Equality moves right, so duplicates keep their order of insertion: "b" into "a", "B",
        // "c" gets index 2.
        if (QString::compare(textAt(mid), text, Qt::CaseInsensitive) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

int FindItem(int count, const ItemText& textAt, int start, const QString& text, bool exact)
{
    if (count <= 0)
        return LB_ERR;
    const int first = (start < 0 || start >= count) ? 0 : start + 1;
    for (int n = 0; n < count; ++n) {
        // With 3 items and `start` 1 the order is 2, 0, 1, so `start` itself is tried last.
        const int index = (first + n) % count;
        const QString item = textAt(index);
        const bool match = exact ? QString::compare(item, text, Qt::CaseInsensitive) == 0
                                 : item.startsWith(text, Qt::CaseInsensitive);
        if (match)
            return index;
    }
    return LB_ERR;
}

}  // namespace zl::ui
