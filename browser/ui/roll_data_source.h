#pragma once

// A roll window's text offered to a drag as text/plain (UTF-8), rendered when the drop
// target asks for it. An empty text renders nothing.

#include <QMimeData>

#include <string>

namespace zl::browser {

class RollDataSource : public QMimeData {
    Q_OBJECT
public:
    // Null counts as "".
    explicit RollDataSource(const char* text);

    [[nodiscard]] const std::string& Text() const { return m_strText; }

    [[nodiscard]] bool hasFormat(const QString& mimeType) const override;
    [[nodiscard]] QStringList formats() const override;

protected:
    [[nodiscard]] QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    std::string m_strText;
};

}  // namespace zl::browser
