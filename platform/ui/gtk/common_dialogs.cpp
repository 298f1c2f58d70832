// Message boxes, the open-file dialog, the folder browser and the clipboard.
// When a script drives the run, the answer comes from the script; a message
// box is shown briefly and closed with it.
#include <filesystem>

#include "platform/base/text.h"
#include "platform/ui/gtk/gtk_ui.h"
#include "platform/ui/gtk/script_driver.h"
#include "platform/ui/gtk/widget_text.h"
#include "platform/ui/script/transcript_events.h"

namespace qv::ui::gtk {
namespace {

// How long a scripted run shows a common dialog before answering it.
constexpr guint kScriptedShowMs = 30;

struct ScriptedResponse {
  GtkDialog* dialog;
  int response;
};

gboolean respond(gpointer data) {
  auto* r = static_cast<ScriptedResponse*>(data);
  gtk_dialog_response(r->dialog, r->response);
  return G_SOURCE_REMOVE;
}

// Runs a GTK dialog modally; under a script it is answered with `scripted`.
int runDialog(GtkDialog* dialog, std::optional<int> scripted) {
  ScriptedResponse r{dialog, scripted.value_or(0)};
  guint source = 0;
  if (scripted) source = g_timeout_add(kScriptedShowMs, respond, &r);
  const int response = gtk_dialog_run(dialog);
  if (source && response != r.response) g_source_remove(source);
  return response;
}

GtkMessageType messageType(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Warning:
      return GTK_MESSAGE_WARNING;
    case MessageIcon::Question:
      return GTK_MESSAGE_QUESTION;
    case MessageIcon::Information:
      return GTK_MESSAGE_INFO;
    case MessageIcon::Error:
      return GTK_MESSAGE_ERROR;
    case MessageIcon::None:
      return GTK_MESSAGE_OTHER;
  }
  return GTK_MESSAGE_OTHER;
}

void addFilters(GtkFileChooser* chooser, const std::vector<FileFilter>& filters,
                TextEncoding texts) {
  for (const FileFilter& f : filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, toUtf8(f.description, texts).c_str());
    for (const std::string_view field : splitFields(f.pattern, ";")) {
      const std::string pattern(field);
      // "*.*" means every file, with or without a dot.
      gtk_file_filter_add_pattern(filter, pattern == "*.*" ? "*" : pattern.c_str());
    }
    gtk_file_chooser_add_filter(chooser, filter);
  }
}

// The open-file dialog's answer. GTK's own accept answers would have the
// chooser insist that the file exists; a name typed into the location field
// in an existing folder is an answer too, so the chooser hands over what it
// has and the folder rule is checked here.
constexpr int kOpenResponse = 1;

// The file chooser widget inside a chooser dialog.
GtkWidget* chooserWidget(GtkWidget* widget) {
  if (GTK_IS_FILE_CHOOSER_WIDGET(widget)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkWidget* found = nullptr;
  for (GList* c = children; c && !found; c = c->next) found = chooserWidget(GTK_WIDGET(c->data));
  g_list_free(children);
  return found;
}

// A name that does not exist yet is shown in the location field, as the
// name field of an open dialog shows it: GTK's open mode can select only
// files that are there.
void typeNameWhenShown(GtkWidget* dialog, const std::string& name) {
  g_signal_connect_data(
      dialog, "map", G_CALLBACK(+[](GtkWidget* shown, gpointer data) {
        if (GtkWidget* widget = chooserWidget(shown)) {
          g_signal_emit_by_name(widget, "location-popup", static_cast<const char*>(data));
        }
      }),
      g_strdup(name.c_str()), [](gpointer data, GClosure*) { g_free(data); }, GConnectFlags(0));
}

// The chooser starts in the request's folder, on the file named in it when
// that file is there, else with its name typed.
void showInitialFile(GtkWidget* dialog, const OpenFileRequest& request, TextEncoding encoding) {
  auto* chooser = GTK_FILE_CHOOSER(dialog);
  std::optional<std::string> folder;
  if (request.initialFolder) folder = pathForFileSystem(*request.initialFolder, encoding);
  if (folder) gtk_file_chooser_set_current_folder(chooser, folder->c_str());
  if (request.initialName.empty()) return;
  std::filesystem::path name(pathForFileSystem(request.initialName, encoding));
  if (!name.has_parent_path() && folder) name = *folder / name;
  std::error_code error;
  name = std::filesystem::absolute(name, error);
  if (std::filesystem::is_regular_file(name, error)) {
    gtk_file_chooser_select_filename(chooser, name.c_str());
    return;
  }
  if (!name.has_parent_path() || !std::filesystem::is_directory(name.parent_path(), error)) return;
  if (!request.initialFolder)
    gtk_file_chooser_set_current_folder(chooser, name.parent_path().c_str());
  typeNameWhenShown(dialog, name.filename().string());
}

}  // namespace

MessageAnswer GtkUi::messageBox(std::string_view text, std::string_view title, MessageIcon icon,
                                MessageButtons buttons) {
  // After a failure the run only unwinds to its start: nothing is shown.
  if (tunnel_.failed()) return MessageAnswer::Cancel;
  std::optional<MessageAnswer> scripted;
  if (script_) scripted = script_->answerMessage(text, title, icon, buttons, textEncoding());
  GtkWindow* owner = focusWindow();
  GtkWidget* box =
      gtk_message_dialog_new(owner, GTK_DIALOG_MODAL, messageType(icon), GTK_BUTTONS_NONE, "%s",
                             toUtf8(text, textEncoding()).c_str());
  // A title bar of its own: a window manager's frame would offer minimise
  // and maximise, which a message box does not have, and some (openbox)
  // keep them whatever the window asks for.
  GtkWidget* bar = gtk_header_bar_new();
  gtk_header_bar_set_decoration_layout(GTK_HEADER_BAR(bar), ":close");
  gtk_header_bar_set_show_close_button(GTK_HEADER_BAR(bar), TRUE);  // unless not deletable
  gtk_widget_show(bar);
  gtk_window_set_titlebar(GTK_WINDOW(box), bar);
  gtk_window_set_title(GTK_WINDOW(box), toUtf8(title, textEncoding()).c_str());
  gtk_window_set_resizable(GTK_WINDOW(box), FALSE);
  // Over the window it belongs to, with or without a window manager.
  gtk_window_set_position(GTK_WINDOW(box),
                          owner ? GTK_WIN_POS_CENTER_ON_PARENT : GTK_WIN_POS_CENTER);
  // GTK 3's message dialogs draw no picture of their own; a message box
  // shows its kind's icon at the left of the text.
  if (icon != MessageIcon::None) {
    // The theme's names follow the transcript's: dialog-warning, ...
    const std::string name = std::string("dialog-") + script::iconName(icon);
    GtkWidget* image = gtk_image_new_from_icon_name(name.c_str(), GTK_ICON_SIZE_DIALOG);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_message_dialog_set_image(GTK_MESSAGE_DIALOG(box), image);
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_widget_set_valign(image, GTK_ALIGN_START);
    gtk_widget_show(image);
  }
  std::optional<MessageAnswer> onClose;
  auto add = [&](const char* label, MessageAnswer answer) {
    gtk_dialog_add_button(GTK_DIALOG(box), label, static_cast<int>(answer));
  };
  switch (buttons) {
    case MessageButtons::Ok:
      add("_OK", MessageAnswer::Ok);
      onClose = MessageAnswer::Ok;
      break;
    case MessageButtons::OkCancel:
      add("_OK", MessageAnswer::Ok);
      add("_Cancel", MessageAnswer::Cancel);
      onClose = MessageAnswer::Cancel;
      break;
    case MessageButtons::YesNo:
      add("_Yes", MessageAnswer::Yes);
      add("_No", MessageAnswer::No);
      // A yes/no question has no way out but its buttons.
      gtk_window_set_deletable(GTK_WINDOW(box), FALSE);
      break;
    case MessageButtons::YesNoCancel:
      add("_Yes", MessageAnswer::Yes);
      add("_No", MessageAnswer::No);
      add("_Cancel", MessageAnswer::Cancel);
      onClose = MessageAnswer::Cancel;
      break;
  }
  std::optional<int> response;
  ++commonDialogs_;
  for (;;) {
    const int r = runDialog(
        GTK_DIALOG(box), scripted ? std::optional<int>(static_cast<int>(*scripted)) : std::nullopt);
    if (r > 0) {
      response = r;
      break;
    }
    if (onClose) {
      response = static_cast<int>(*onClose);
      break;
    }
  }
  --commonDialogs_;
  gtk_widget_destroy(box);
  // The keyboard goes back to the owner, with or without a window manager.
  if (owner) gtk_window_present(owner);
  return static_cast<MessageAnswer>(*response);
}

std::optional<std::string> GtkUi::openFile(const OpenFileRequest& request) {
  if (tunnel_.failed()) return std::nullopt;
  // A scripted run takes the answer from the script without showing the
  // chooser: a script cannot type into it, and it needs the system's MIME
  // database and icon theme, which test environments may hide.
  if (script_) return script_->answerFile(request, textEncoding());
  // The request's texts and the answer are in the run's encoding; the
  // chooser works with the file system's names (UTF-8).
  GtkWidget* chooser = gtk_file_chooser_dialog_new(
      toUtf8(request.title, textEncoding()).c_str(), focusWindow(), GTK_FILE_CHOOSER_ACTION_OPEN,
      "_Cancel", GTK_RESPONSE_CANCEL, "_Open", kOpenResponse, nullptr);
  // Enter, a double-click on a file and the Open button all come here.
  gtk_dialog_set_default_response(GTK_DIALOG(chooser), kOpenResponse);
  gtk_style_context_add_class(gtk_widget_get_style_context(gtk_dialog_get_widget_for_response(
                                  GTK_DIALOG(chooser), kOpenResponse)),
                              GTK_STYLE_CLASS_SUGGESTED_ACTION);
  auto* fc = GTK_FILE_CHOOSER(chooser);
  gtk_file_chooser_set_create_folders(fc, FALSE);
  addFilters(fc, request.filters, textEncoding());
  showInitialFile(chooser, request, textEncoding());
  std::optional<std::string> answer;
  ++commonDialogs_;
  for (;;) {
    const int r = runDialog(GTK_DIALOG(chooser), std::nullopt);
    if (r != kOpenResponse) break;
    gchar* file = gtk_file_chooser_get_filename(fc);
    const std::string path = file ? file : "";
    g_free(file);
    if (path.empty()) continue;  // nothing chosen yet
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
      // Open on a folder goes into it, as a double-click does.
      gtk_file_chooser_set_current_folder(fc, path.c_str());
      continue;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (request.pathMustExist && !std::filesystem::is_directory(folder, error)) {
      continue;  // the folder must exist; the chooser stays open
    }
    const std::string held = pathFromFileSystem(path, textEncoding());
    if (!held.empty() && held.size() < request.bufferCapacity) answer = held;
    break;
  }
  --commonDialogs_;
  gtk_widget_destroy(chooser);
  return answer;
}

std::optional<std::string> GtkUi::browseFolder(std::string_view title) {
  if (tunnel_.failed()) return std::nullopt;
  if (script_) return script_->answerFolder(title, textEncoding());
  GtkWidget* chooser = gtk_file_chooser_dialog_new(
      toUtf8(title, textEncoding()).c_str(), focusWindow(), GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER,
      "_Cancel", GTK_RESPONSE_CANCEL, "_Select", GTK_RESPONSE_ACCEPT, nullptr);
  std::optional<std::string> answer;
  ++commonDialogs_;
  const int r = runDialog(GTK_DIALOG(chooser), std::nullopt);
  --commonDialogs_;
  if (r == GTK_RESPONSE_ACCEPT) {
    if (gchar* folder = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(chooser))) {
      answer = pathFromFileSystem(folder, textEncoding());
      g_free(folder);
    }
  }
  gtk_widget_destroy(chooser);
  return answer;
}

void GtkUi::setClipboardText(std::string_view text) {
  if (script_) script_->write(script::clipboardEvent(text, textEncoding()));
  const std::string shown = toUtf8(text, textEncoding());
  gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), shown.c_str(),
                         static_cast<gint>(shown.size()));
}

std::string GtkUi::clipboardText() {
  gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
  std::string out = fromUtf8(text ? text : "", textEncoding());
  g_free(text);
  return out;
}

}  // namespace qv::ui::gtk
