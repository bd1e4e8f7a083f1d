#pragma once

// The server and login controls shared by the New Site dialog and the site General page:
// "Anonymous FTP" switches the user name and password fields between the anonymous login and
// the named one, keeping the named login that was typed for when the box is cleared again.

#include <string>

class QWidget;

namespace zl::engine {
class SiteSettings;
}
namespace zl::ui {
class DataExchange;
}

namespace zl::browser {

class LoginFields {
public:
    virtual ~LoginFields() = default;

    // The window holding the controls.
    [[nodiscard]] virtual QWidget* GetHwnd() const = 0;
    // The record whose named login a switch back from "Anonymous FTP" falls back to.
    [[nodiscard]] virtual const engine::SiteSettings& GetSettings() const = 0;

    // Host, port, host type, initial folder, login and (when the window has the control) the
    // description, both ways. Saving without a description control makes one from the host.
    void Exchange(zl::ui::DataExchange* dx, engine::SiteSettings& settings);
    // Shows the login mode that "Anonymous FTP" says; with `restore` the fields get the texts
    // of that mode (the named login kept, or "anonymous" and the e-mail address).
    virtual void OnAnonymous(bool restore);
    // A click on "Anonymous FTP" switches; typing a user name or password switches to a named
    // login without restoring anything.
    void OnCommand(unsigned code, unsigned id);

protected:
    // A password the secret store gave after the controls were loaded: shown unless the user
    // typed one meanwhile.
    void PasswordArrived(const std::string& password);
    // Forgets the named login kept by the switch, so that it never reaches another site.
    void ForgetSavedLogin();

private:
    // Password characters and "Remember Password", by the mode alone.
    void ShowMode(bool anonymous);
    [[nodiscard]] bool IsAnonymousChecked() const;

    std::string m_strSavedUser;
    std::string m_strSavedPassword;
    bool m_bUpdating = false;
    bool m_passwordEdited = false;
};

}  // namespace zl::browser
