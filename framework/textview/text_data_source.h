#pragma once

// Text offered to the clipboard or to a drag as text/plain (UTF-8). Made from a text or from
// nothing; only a text gives data.

#include <QMimeData>

#include <memory>
#include <optional>
#include <string>

namespace zl::fw {

class CTextDataSource {
public:
    explicit CTextDataSource(std::optional<std::string> text);

    [[nodiscard]] bool HasData() const { return m_data != nullptr; }
    // Hands the data over (to the clipboard or a drag); null without data.
    [[nodiscard]] QMimeData* Release() { return m_data.release(); }

private:
    std::unique_ptr<QMimeData> m_data;
};

}  // namespace zl::fw
