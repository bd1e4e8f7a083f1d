#pragma once

// Every modal run of the layer (dialogs, sheets, the Linux message boxes and file dialogs)
// goes through RunModal, so that tests can drive a dialog while its loop runs and the
// screenshot helper can save what is shown.

#include <functional>

class QDialog;

namespace zl::ui {

// Called once a modal dialog is shown and its loop runs; tests press its buttons from here.
using ModalObserver = std::function<void(QDialog* dialog)>;

// Installs `observer` (empty: none) and returns the one it replaces.
ModalObserver SetModalObserver(ModalObserver observer);

// Shows `dialog` modally and returns its result code.
int RunModal(QDialog* dialog);

}  // namespace zl::ui
