#pragma once

// COleDataSource: data offered to another program by delayed rendering. The owner names the
// formats it offers (MIME types); the data is made only when a drop target or a clipboard
// reader asks for a format, by OnRenderData. The data goes to Qt as a QMimeData proxy, which
// asks the data source while it lives and gives nothing once it has gone; a proxy made for
// the clipboard owns its data source.

#include <QObject>
#include <QStringList>

#include <memory>

class QByteArray;
class QMimeData;
class QWidget;

namespace zl::ui {

class COleDataSource : public QObject {
public:
    COleDataSource();
    ~COleDataSource() override;

    // Offers `format` for rendering when asked.
    void DelayRenderData(const QString& format);
    [[nodiscard]] const QStringList& Formats() const { return m_formats; }

    // The bytes of `format` into `data`; false gives the reader nothing.
    virtual bool OnRenderData(const QString& format, QByteArray& data);
    // Renders `format` for a reader. A render may wait for events, during which its reader
    // may give the data source up: one given up goes once the render has returned.
    bool Render(const QString& format, QByteArray& data);
    // Deletes this data source, made with new, now or once its render has returned.
    void Release();

    // Runs a drag of this data source from `source` through the drag service and answers
    // the action the drop target took (Qt::IgnoreAction when it took nothing). With `handOver`
    // the drag owns this data source, made with new: a target may ask for the data after the
    // drag has returned (X11 does), until the drop has finished.
    Qt::DropAction DoDragDrop(QWidget* source, Qt::DropActions allowed, Qt::DropAction preferred,
                              bool handOver = false);
    // Hands this data source, made with new, to the clipboard, which owns it from then on.
    void SetClipboard();

    // A proxy that asks this data source; `owning` makes the proxy delete it.
    [[nodiscard]] std::unique_ptr<QMimeData> MakeMimeData(bool owning);

private:
    QStringList m_formats;
    int m_renders = 0;
    bool m_released = false;
};

}  // namespace zl::ui
