/*
 * Makes the tool bars of a frame, saves them in the profile and builds them again from there.
 * Create sets the frame, the owner and the image table, and has to succeed before bars can be
 * added, saved or loaded. Bars of every kind pass through Adopt, which docks and names them. Save
 * writes two values, the bars with their contents and Qt's docking state, and Load rebuilds the
 * bars before it applies the docking.
 */
#include "framework/bars/tool_bar_array.h"

#include "framework/bars/ani_bar.h"
#include "framework/bars/combo_bar.h"
#include "framework/bars/dc_tool_bar.h"
#include "platform/app/app_context.h"
#include "platform/archive/archive.h"
#include "platform/module/module.h"
#include "platform/ui/controls/qt_text.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/services/bitmaps.h"

#include <QMainWindow>

#include <algorithm>

namespace zl::fw {

namespace {

// Bounds on a saved layout, which is read back from the profile.
constexpr std::uint32_t kMaxBars = 64;
constexpr std::uint32_t kMaxButtons = 256;
// Stamped on both saved values. Raising it makes Load refuse older layouts and restoreState refuse
// older docking states.
constexpr int kLayoutVersion = 1;

// These numbers are stored in the profile, so a kind keeps its number and a new one needs a new
// number.
enum class BarKind : std::uint8_t { buttons = 0, animated = 1, combo = 2 };

}  // namespace

CToolBarArray::CToolBarArray() = default;

CToolBarArray::~CToolBarArray()
{
    Destroy();
}

bool CToolBarArray::Create(QMainWindow* frame, int bitmapId, const unsigned* buttonIds, int count,
                           zl::ui::CFrameWnd* owner)
{
    // All checks come before the first member is set, so a Create that fails leaves the array as
    // it was.
    if (frame == nullptr || count < 0 || (count > 0 && buttonIds == nullptr))
        return false;
    QPixmap bitmap;
    if (bitmapId != 0) {
        bitmap = zl::ui::LoadBitmap(nullptr, static_cast<unsigned>(bitmapId));
        if (bitmap.isNull())
            return false;
    }
    m_frame = frame;
    // An owner passed in marks a container's bars, and Section then keeps their layout apart from
    // the main frame's.
    m_inContainer = owner != nullptr;
    // When the frame is not a CFrameWnd either, this is null and the buttons are made without a
    // route.
    m_owner = owner != nullptr ? owner : qobject_cast<zl::ui::CFrameWnd*>(frame);
    m_buttonIds.assign(buttonIds, buttonIds + count);
    m_bitmap = bitmap;
    return true;
}

const char* CToolBarArray::Section() const
{
    return m_inContainer ? "Tool Bars In Place" : "Tool Bars";
}

// An id missing from the table gives a null image, and AddToolBar still makes the button. For an
// id listed twice the first entry counts.
QPixmap CToolBarArray::ButtonImage(unsigned id) const
{
    const auto it = std::find(m_buttonIds.begin(), m_buttonIds.end(), id);
    if (m_bitmap.isNull() || it == m_buttonIds.end())
        return {};
    // The strip holds square images, one per entry of the table.
    const int side = m_bitmap.height();
    // With a strip 16 pixels high, the id at table position 3 gets the square that starts at x =
    // 48.
    return m_bitmap.copy(static_cast<int>(it - m_buttonIds.begin()) * side, 0, side, side);
}

int CToolBarArray::AddToolBar(const char* name, const unsigned* ids, unsigned count)
{
    if (!m_frame || name == nullptr || (count > 0 && ids == nullptr))
        return -1;
    auto* bar = new DCToolBar(QString::fromUtf8(name), m_frame, m_owner);
    for (unsigned i = 0; i < count; ++i) {
        std::string tip;
        // The tip doubles as the button's text; when there is none, AddButton falls back to the
        // id.
        GetToolTipText(ids[i], tip);
        bar->AddButton(ids[i], ButtonImage(ids[i]), zl::ui::ToQString(tip));
    }
    return Adopt(bar);
}

int CToolBarArray::Adopt(DCToolBar* bar)
{
    const int index = GetCount();
    // saveState and restoreState know tool bars by object name. Names follow the index, Bar0, Bar1
    // and so on, so bars rebuilt in the saved order find their old places.
    bar->setObjectName(QStringLiteral("Bar%1").arg(index));
    m_frame->addToolBar(Qt::TopToolBarArea, bar);
    m_bars.emplace_back(bar);
    return index;
}

int CToolBarArray::AddAniBar(const ANIRESID* clip, const char* name)
{
    if (!m_frame || clip == nullptr || name == nullptr || GetAniBar() != nullptr)
        return -1;
    return Adopt(new CAniBar(QString::fromUtf8(name), m_frame, m_owner, *clip));
}

int CToolBarArray::AddComboBar(const char* label, const char* hint)
{
    if (!m_frame || GetComboBar() != nullptr)
        return -1;
    return Adopt(new CComboBar(QString::fromUtf8(label != nullptr ? label : ""),
                               QString::fromUtf8(hint != nullptr ? hint : ""), m_frame, m_owner));
}

CAniBar* CToolBarArray::GetAniBar() const
{
    for (const QPointer<DCToolBar>& bar : m_bars) {
        if (auto* ani = qobject_cast<CAniBar*>(bar.data()))
            return ani;
    }
    return nullptr;
}

CComboBar* CToolBarArray::GetComboBar() const
{
    for (const QPointer<DCToolBar>& bar : m_bars) {
        if (auto* combo = qobject_cast<CComboBar*>(bar.data()))
            return combo;
    }
    return nullptr;
}

// Null for an index out of range, and also for a bar that was deleted elsewhere.
DCToolBar* CToolBarArray::GetToolBar(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_bars[static_cast<std::size_t>(index)].data();
}

void CToolBarArray::Destroy()
{
    // The frame is the bars' parent and may have deleted them already; the QPointer is then null,
    // and deleting null does nothing.
    for (QPointer<DCToolBar>& bar : m_bars)
        delete bar.data();
    m_bars.clear();
}

bool CToolBarArray::Save() const
{
    if (!m_frame)
        return false;
    CArchive ar(CArchive::store);
    ar << static_cast<std::uint32_t>(kLayoutVersion) << static_cast<std::uint32_t>(m_bars.size());
    for (const QPointer<DCToolBar>& bar : m_bars) {
        const auto* ani = qobject_cast<const CAniBar*>(bar.data());
        const auto* combo = qobject_cast<const CComboBar*>(bar.data());
        // A bar that is gone casts to neither type and is written as a hidden button bar with no
        // name and no buttons. That keeps the index, and so the object name, of the bars after it.
        const BarKind kind = ani != nullptr     ? BarKind::animated
                             : combo != nullptr ? BarKind::combo
                                                : BarKind::buttons;
        ar << static_cast<std::uint8_t>(kind);
        ar << (bar ? bar->windowTitle().toStdString() : std::string());
        // isHidden tells whether the bar itself was hidden, so a frame that is not on screen does
        // not make its bars count as hidden.
        ar << static_cast<std::uint8_t>(bar && !bar->isHidden() ? 1 : 0);
        if (ani != nullptr) {
            ar << static_cast<std::uint32_t>(ani->Clip().clipId);
        } else if (combo != nullptr) {
            ar << combo->Hint();
        } else {
            const std::vector<unsigned> ids = bar ? bar->ButtonIds() : std::vector<unsigned>();
            ar << static_cast<std::uint32_t>(ids.size());
            for (unsigned id : ids)
                ar << static_cast<std::uint32_t>(id);
        }
    }
    const QByteArray state = m_frame->saveState(kLayoutVersion);
    const AppContext& profile = appContext();
    // The docking state is written only after the layout was, and both must succeed for true.
    return profile.WriteProfileBinary(Section(), "Layout", ar.Bytes().data(),
                                      static_cast<std::uint32_t>(ar.Bytes().size())) &&
           profile.WriteProfileBinary(Section(), "State",
                                      reinterpret_cast<const std::uint8_t*>(state.constData()),
                                      static_cast<std::uint32_t>(state.size()));
}

bool CToolBarArray::Load()
{
    std::vector<std::uint8_t> layout;
    if (!m_frame || !appContext().GetProfileBinary(Section(), "Layout", &layout))
        return false;
    struct Bar {
        std::uint8_t kind = 0;
        std::string name;
        bool visible = true;
        std::vector<unsigned> ids;
        std::uint32_t clip = 0;
        std::string hint;
    };
    // The whole layout is read into this list first, and the present bars are touched only once it
    // has proved readable.
    std::vector<Bar> bars;
    try {
        CArchive ar(CArchive::load, std::move(layout));
        std::uint32_t version = 0;
        std::uint32_t count = 0;
        ar >> version >> count;
        if (version != kLayoutVersion || count > kMaxBars)
            return false;
        for (std::uint32_t i = 0; i < count; ++i) {
            Bar bar;
            std::uint8_t visible = 0;
            // The order of fields mirrors Save: kind, name, visibility, then what the kind needs.
            // A change to one needs the same change in the other.
            ar >> bar.kind >> bar.name >> visible;
            bar.visible = visible != 0;
            if (bar.kind == static_cast<std::uint8_t>(BarKind::animated)) {
                ar >> bar.clip;
            } else if (bar.kind == static_cast<std::uint8_t>(BarKind::combo)) {
                ar >> bar.hint;
            } else if (bar.kind == static_cast<std::uint8_t>(BarKind::buttons)) {
                std::uint32_t buttons = 0;
                ar >> buttons;
                // Checked before the ids are read, so a damaged count cannot make the loop run on.
                if (buttons > kMaxButtons)
                    return false;
                for (std::uint32_t b = 0; b < buttons; ++b) {
                    std::uint32_t id = 0;
                    ar >> id;
                    bar.ids.push_back(id);
                }
            } else {
                return false;
            }
            bars.push_back(std::move(bar));
        }
    } catch (const ArchiveError&) {
        return false;
    }
    // Up to here a failure leaves the present bars in place. They have to go before the new ones
    // come, or the indexes would not start at 0 and a second animated or combo bar would be
    // refused.
    Destroy();
    for (const Bar& bar : bars) {
        int index = -1;
        if (bar.kind == static_cast<std::uint8_t>(BarKind::animated)) {
            const ANIRESID clip{bar.clip};
            index = AddAniBar(&clip, bar.name.c_str());
        } else if (bar.kind == static_cast<std::uint8_t>(BarKind::combo)) {
            index = AddComboBar(bar.name.c_str(), bar.hint.c_str());
        } else {
            index = AddToolBar(bar.name.c_str(), bar.ids.data(),
                               static_cast<unsigned>(bar.ids.size()));
        }
        // The index is -1 when the bar was refused, as a second animated bar in the layout would
        // be; the rest are still built.
        if (index >= 0)
            GetToolBar(index)->setVisible(bar.visible);
    }
    std::vector<std::uint8_t> state;
    // Comes after the bars exist, since restoreState can only place bars it finds. Without a saved
    // state they stay docked at the top, and the load still counts as done.
    if (appContext().GetProfileBinary(Section(), "State", &state)) {
        m_frame->restoreState(QByteArray(reinterpret_cast<const char*>(state.data()),
                                         static_cast<qsizetype>(state.size())),
                              kLayoutVersion);
    }
    return true;
}

bool CToolBarArray::GetToolTipText(unsigned id, std::string& text) const
{
    text.clear();
    char buffer[256];
    if (id == 0 || LoadString(ProgramModule(), id, buffer, sizeof buffer) <= 0)
        return false;
    const std::string_view all(buffer);
    const std::size_t newline = all.find('\n');
    // "Open a file\nOpen" gives the tip "Open". A string with no newline, or with nothing after
    // it, has no tip, and the text stays empty.
    if (newline == std::string_view::npos || newline + 1 == all.size())
        return false;
    text = std::string(all.substr(newline + 1));
    return true;
}

void CToolBarArray::ShowActiveBars(int show)
{
    // The toggle acts on all bars together: if even one of three is showing, all are hidden, and
    // only when none is showing do all appear. Values other than 0 and -1 show the bars.
    const bool visible = show == -1 ? !AreBarsVisible() : show != 0;
    for (QPointer<DCToolBar>& bar : m_bars) {
        if (bar)
            bar->setVisible(visible);
    }
}

bool CToolBarArray::AreBarsVisible() const
{
    // Bars that are gone count as not visible, and so does an empty array.
    return std::any_of(m_bars.begin(), m_bars.end(),
                       [](const QPointer<DCToolBar>& bar) { return bar && !bar->isHidden(); });
}

}  // namespace zl::fw
