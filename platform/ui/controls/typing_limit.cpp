#include "platform/ui/controls/typing_limit.h"

#include <QLineEdit>
#include <QPointer>
#include <QValidator>

#include <algorithm>

namespace zl::ui {

namespace {

// The line edit asks its validator before it takes a change. A text the program sets leaves
// the edit unmodified and is always taken; a change of the user's is refused when it makes
// the text longer than both the limit and the text it replaces.
class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit* edit, int maxChars)
        : QValidator(edit), m_edit(edit), m_limit(maxChars), m_accepted(edit->text().size())
    {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString& text) { m_accepted = text.size(); });
    }

    void SetLimit(int maxChars) { m_limit = maxChars; }

    State validate(QString& input, int&) const override
    {
        if (m_edit == nullptr || !m_edit->isModified())
            return Acceptable;
        const qsizetype allowed = std::max<qsizetype>(m_limit, m_accepted);
        return input.size() <= allowed ? Acceptable : Invalid;
    }

private:
    QPointer<QLineEdit> m_edit;
    int m_limit;
    qsizetype m_accepted;
};

}  // namespace

void LimitTyping(QLineEdit* edit, int maxChars)
{
    if (edit == nullptr)
        return;
    auto* limit = dynamic_cast<TypingLimit*>(const_cast<QValidator*>(edit->validator()));
    if (maxChars <= 0) {
        if (limit != nullptr) {
            edit->setValidator(nullptr);
            delete limit;
        }
        return;
    }
    if (limit != nullptr)
        limit->SetLimit(maxChars);
    else
        edit->setValidator(new TypingLimit(edit, maxChars));
}

}  // namespace zl::ui
