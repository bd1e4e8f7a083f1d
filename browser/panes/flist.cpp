/*
 * Keeps one record for each added row and answers the list's text requests from it: the row's item
 * data is the record's address. Adding a row picks its type text and image. The image index later
 * tells folders from files when the selection is collected or a drop point is tested, while
 * sorting uses the record's isFile flag. Rows must go before their records do. File drops on a
 * folder row turn into a notification; other drags are offered to the fallback sink.
 */
#include "browser/panes/flist.h"

#include "framework/odlist/file_type_cache.h"

#include <QListView>
#include <QTreeView>

#include <algorithm>

namespace zl::browser {

namespace {

constexpr std::string_view kUnknownSize = "<Unknown>";
constexpr std::string_view kNoDate = "<none>";
constexpr std::string_view kFolderType = "Folder";
constexpr std::string_view kLinkType = "Link to Folder";

// Reduces compare() to -1, 0 or 1. It goes by bytes, so "Zeta" comes before "alpha".
int Order(std::string_view a, std::string_view b)
{
    const int compared = a.compare(b);
    return compared < 0 ? -1 : compared > 0 ? 1 : 0;
}

}  // namespace

FList::FList(fw::CFileTypeCache& typeCache) : m_typeCache(typeCache)
{
}

FList::~FList() = default;

// The list has separate report and icon widgets; both are registered so that drops work in either.
void FList::RegisterDropTarget()
{
    m_dropTarget.Register(ReportView()->viewport(), this);
    m_dropTarget.Register(IconView()->viewport(), this);
}

void FList::AddItem(ListItemKind kind, std::string_view name,
                    const std::optional<std::string_view>& sizeText, std::int64_t size,
                    const std::optional<std::string_view>& dateText,
                    const std::optional<std::string_view>& rawLine)
{
    // The address of this record is handed to the row below, so m_records must not move its
    // elements when it grows.
    ItemRecord& record = m_records.emplace_back();
    record.name = name;
    record.sizeText = sizeText;
    record.dateText = dateText;
    record.size = size;
    record.rawLine = rawLine;
    int image = 0;
    // Folder images 0 to 4 follow the order of the strips that RegisterBrowserBitmaps() draws:
    // plain, link, question mark, faded, no entry.
    switch (kind) {
    case ListItemKind::ListedFolder:
        image = 0;
        record.typeText = kFolderType;
        break;
    case ListItemKind::LinkFolder:
        image = 1;
        record.typeText = kLinkType;
        break;
    case ListItemKind::UnlistedFolder:
        image = 2;
        record.typeText = kFolderType;
        break;
    case ListItemKind::RestoredFolder:
        image = 3;
        record.typeText = kFolderType;
        break;
    case ListItemKind::RefusedFolder:
        image = 4;
        record.typeText = kFolderType;
        break;
    default:
        record.typeText = m_typeCache.RemoteTypeName(name, image);
        record.isFile = true;
        break;
    }
    // The row is inserted with empty text, since ItemText() supplies it from the record.
    InsertItem(GetItemCount(), {}, image, reinterpret_cast<std::uintptr_t>(&record));
}

std::string_view FList::ItemText(int item, int subItem) const
{
    // A row without a record falls back to the base class's own text.
    const ItemRecord* record = RecordOf(GetItemData(item));
    if (record == nullptr)
        return CODList::ItemText(item, subItem);
    switch (subItem) {
    case kName: return record->name;
    case kSize: return record->sizeText.value_or(kUnknownSize);
    case kType: return record->typeText;
    case kInformation: return record->dateText.value_or(kNoDate);
    default: return {};
    }
}

int FList::CompareItems(std::uintptr_t data1, std::uintptr_t data2, std::intptr_t column)
{
    const ItemRecord* a = RecordOf(data1);
    const ItemRecord* b = RecordOf(data2);
    if (a == nullptr || b == nullptr)
        return 0;
    // Folders come before files whichever column is compared: a file against a folder gives 1
    // before the column is looked at.
    if (a->isFile != b->isFile)
        return a->isFile ? 1 : -1;
    // One strict order: the column, then the name. Sizes compare as numbers.
    int order = 0;
    switch (column) {
    case kSize: order = a->size < b->size ? -1 : a->size > b->size ? 1 : 0; break;
    case kType: order = Order(a->typeText, b->typeText); break;
    case kInformation:
        order = Order(a->dateText.value_or(kNoDate), b->dateText.value_or(kNoDate));
        break;
    default: break;
    }
    return order != 0 ? order : Order(a->name, b->name);
}

void FList::SortByColumn(int column)
{
    // ListType() later packs this column into the saved value.
    m_nSortColumn = column;
    SortItems(&FList::CompareItems, column);
}

void FList::SelectAll()
{
    SelectAllItems(true);
}

void FList::InvertSelection()
{
    InvertAllSelections();
}

void FList::RemoveItem(int index)
{
    // The record stays until the list is emptied; nothing points at it any more.
    DeleteItem(index);
}

bool FList::DeleteAll()
{
    // Rows go first, since their item data points into m_records. The highlight index is reset
    // because its row is gone.
    DeleteAllItems();
    m_records.clear();
    m_typeCache.ResetToFixed();
    m_nDropHighlight = -1;
    return true;
}

// Splits the selection into folders and files. Either pointer may be null when that half is not
// wanted. With no rows in the list it returns false and leaves the callers' lists untouched;
// otherwise they are replaced, and a half with nothing in it ends as null.
bool FList::GetSelectedItems(std::unique_ptr<engine::ItemList>* folders,
                             std::unique_ptr<engine::ItemList>* files, bool details) const
{
    const int count = GetItemCount();
    if (count == 0)
        return false;
    std::vector<int> selected;
    for (int item = GetNextItem(-1, fw::LVNI_SELECTED); item >= 0;
         item = GetNextItem(item, fw::LVNI_SELECTED))
        selected.push_back(item);
    // Both lists are made for the whole selection, as the split is not known yet. With five rows
    // selected, two of them folders, each is made for 5 and trim() later resizes them to 2 and 3.
    auto make = [&](std::unique_ptr<engine::ItemList>* list) {
        if (list)
            *list = std::make_unique<engine::ItemList>(int(selected.size()));
    };
    make(folders);
    make(files);
    int folderCount = 0;
    int fileCount = 0;
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        const int item = *it;
        const ItemRecord* record = RecordOf(GetItemData(item));
        const int image = GetItemImage(item);
        if (record == nullptr || image < 0)
            continue;
        std::unique_ptr<engine::ItemList>* target = image < kFirstFileImage ? folders : files;
        if (target == nullptr)
            continue;
        // Without details an entry carries a plain 0.
        engine::ItemData data = std::int32_t(0);
        if (details) {
            auto record_details = std::make_shared<engine::ItemDetails>();
            record_details->sizeText = ItemText(item, kSize);
            record_details->typeText = ItemText(item, kType);
            record_details->informationText = ItemText(item, kInformation);
            record_details->size = record->size;
            record_details->listingName = record->name;
            if (record->rawLine)
                record_details->listingLine = std::string(*record->rawLine);
            data = std::move(record_details);
        }
        (*target)->Add(record->name, std::move(data));
        ++(image < kFirstFileImage ? folderCount : fileCount);
    }
    // A list that received nothing, or that fails to resize, is dropped, so the caller gets null
    // for it.
    auto trim = [](std::unique_ptr<engine::ItemList>* list, int received) {
        if (list && *list && (received == 0 || !(*list)->Resize(received)))
            list->reset();
    };
    trim(folders, folderCount);
    trim(files, fileCount);
    return (folders && *folders) || (files && *files);
}

// Gives the row under the point if its image marks it as a folder, else -1. The point is in the
// list's own coordinates.
int FList::FolderAt(QPoint point) const
{
    unsigned flags = 0;
    const int item = OwnHitTest(point, &flags);
    const int image = GetItemImage(item);
    return item >= 0 && image >= 0 && image < kFirstFileImage ? item : -1;
}

void FList::ClearDropHighlight()
{
    // The index is forgotten just when the state change worked, so a failed clear is tried again
    // on the next call.
    if (m_nDropHighlight >= 0 && SetItemState(m_nDropHighlight, 0, fw::LVIS_DROPHILITED))
        m_nDropHighlight = -1;
}

unsigned FList::DragEnter(QWidget* window, const QMimeData* data, unsigned keyState, QPoint point)
{
    return DragOver(window, data, keyState, point);
}

unsigned FList::DragOver(QWidget* window, const QMimeData* data, unsigned keyState, QPoint point)
{
    // The point is relative to the window being dragged over, and mapTo() shifts it to the list's
    // coordinates. When drops are blocked the folder is -1, so the fallback sink gives the answer.
    const int folder = OffersFiles(data) && !RefusesDrops(m_pFallbackSink)
                           ? FolderAt(window->mapTo(this, point))
                           : -1;
    if (folder >= 0) {
        // The highlight is touched just when the folder changes, not on each move within the same
        // row.
        if (folder != m_nDropHighlight) {
            ClearDropHighlight();
            if (SetItemState(folder, fw::LVIS_DROPHILITED, fw::LVIS_DROPHILITED))
                m_nDropHighlight = folder;
        }
        return DROPEFFECT_COPY;
    }
    ClearDropHighlight();
    return m_pFallbackSink ? m_pFallbackSink->DragOver(window, data, keyState, point)
                           : DROPEFFECT_NONE;
}

void FList::DragLeave(QWidget*)
{
    ClearDropHighlight();
}

unsigned FList::DragScroll(QWidget* window, unsigned keyState, QPoint point)
{
    return m_pFallbackSink ? m_pFallbackSink->DragScroll(window, keyState, point) : DROPEFFECT_NONE;
}

bool FList::Drop(QWidget* window, const QMimeData* data, unsigned effect, QPoint point)
{
    ClearDropHighlight();
    const int folder = HasDroppedFiles(data) && !RefusesDrops(m_pFallbackSink)
                           ? FolderAt(window->mapTo(this, point))
                           : -1;
    if (folder < 0)
        return m_pFallbackSink ? m_pFallbackSink->Drop(window, data, effect, point) : false;
    PaneDropNotify drop;
    drop.hwndFrom = this;
    drop.idFrom = GetDlgCtrlID();
    drop.code = PANE_DROPFILES;
    drop.files = DroppedFiles(data);
    drop.listItem = folder;
    drop.listData = GetItemData(folder);
    // The pane answers whether an upload was queued.
    return ui::SendNotify(drop) != 0;
}

// Packs the state the way FLView unpacks it. Small icons with auto-arrange, sorted by column 2,
// give 1 + 4 + (2 << 3) = 21; read back, 21 & 3 is 1, 21 & 4 is set and (21 >> 3) & 3 is 2. The
// plain icon view leaves the low bits at 0.
int FList::ListType() const
{
    const unsigned style = GetStyle();
    int value = 0;
    if (style & fw::LVS_OWNERDRAWFIXED)
        value = 3;
    else if ((style & fw::LVS_TYPEMASK) == fw::LVS_SMALLICON)
        value = 1;
    else if ((style & fw::LVS_TYPEMASK) == fw::LVS_LIST)
        value = 2;
    if (style & fw::LVS_AUTOARRANGE)
        value += 4;
    return value + (m_nSortColumn << 3);
}

bool FList::IsFileItem(int index) const
{
    // The range is checked before the item data is fetched, so an index outside the list gives
    // false.
    const ItemRecord* record = index >= 0 && index < GetItemCount() ? RecordOf(GetItemData(index))
                                                                    : nullptr;
    return record != nullptr && record->isFile;
}

}  // namespace zl::browser
