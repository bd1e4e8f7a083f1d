/*
 * Offers data by MIME type and produces the bytes only when a reader asks. DoDragDrop and
 * SetClipboard hand out a DelayedMimeData proxy, which reaches its source through a QPointer and
 * calls Render. Render and Release share a counter and a flag, so that a source given up in the
 * middle of a render is deleted only after the last OnRenderData has returned.
 */
#include "platform/ui/services/ole_data_source.h"

#include "platform/ui/services/clipboard_service.h"
#include "platform/ui/services/drag_service.h"

#include <QByteArray>
#include <QMimeData>
#include <QPointer>

namespace zl::ui {

namespace {

class DelayedMimeData final : public QMimeData {
public:
    DelayedMimeData(COleDataSource* source, bool owning) : m_source(source), m_owning(owning) {}
    ~DelayedMimeData() override
    {
        // The QPointer is null if the source was deleted first, so an owning proxy never releases
        // it twice.
        if (m_owning && m_source)
            m_source->Release();
    }

    [[nodiscard]] QStringList formats() const override
    {
        return m_source ? m_source->Formats() : QStringList();
    }
    [[nodiscard]] bool hasFormat(const QString& format) const override
    {
        return formats().contains(format);
    }

protected:
    [[nodiscard]] QVariant retrieveData(const QString& format, QMetaType) const override
    {
        // A drag's data may go while the render waits (an X11 target that gives up ends the
        // drag): nothing of this proxy is used once the render has begun.
        COleDataSource* source = m_source.data();
        QByteArray data;
        if (source == nullptr || !source->Formats().contains(format) ||
            !source->Render(format, data))
            return {};
        return data;
    }

private:
    QPointer<COleDataSource> m_source;
    bool m_owning;
};

}  // namespace

COleDataSource::COleDataSource() = default;
COleDataSource::~COleDataSource() = default;

void COleDataSource::DelayRenderData(const QString& format)
{
    // A format offered twice is listed once, at its first position.
    if (!m_formats.contains(format))
        m_formats.push_back(format);
}

bool COleDataSource::OnRenderData(const QString&, QByteArray&)
{
    return false;
}

bool COleDataSource::Render(const QString& format, QByteArray& data)
{
    // A count rather than a flag, since a render that waits for events can be entered again. If
    // Release comes during the inner of two renders, the inner one ends at 1 and deletes nothing;
    // the outer one ends at 0 and deletes.
    ++m_renders;
    const bool rendered = OnRenderData(format, data);
    if (--m_renders == 0 && m_released)
        delete this;
    // The object may be gone by now, so only the local may be read.
    return rendered;
}

void COleDataSource::Release()
{
    m_released = true;
    if (m_renders == 0)
        delete this;
}

std::unique_ptr<QMimeData> COleDataSource::MakeMimeData(bool owning)
{
    return std::make_unique<DelayedMimeData>(this, owning);
}

Qt::DropAction COleDataSource::DoDragDrop(QWidget* source, Qt::DropActions allowed,
                                          Qt::DropAction preferred, bool handOver)
{
    return Drags().Exec(source, MakeMimeData(handOver), allowed, preferred);
}

void COleDataSource::SetClipboard()
{
    Clipboard().SetData(MakeMimeData(true));
}

}  // namespace zl::ui
