// One live dialog on screen: a window with its controls at the template's
// positions, kept in step with the dialog's model both ways. Widget signals
// become user input on the model (then the dialog's procedure hears of it);
// model changes are copied to the widgets with their signals muted.
#pragma once

#include <gtk/gtk.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/failure_tunnel.h"
#include "platform/ui/gtk/dialog_units.h"
#include "platform/ui/gtk/message_gate.h"
#include "platform/ui/gtk/web_view_control.h"
#include "platform/ui/ui.h"

namespace qv::ui::gtk {

class DialogWindow;

// The widgets of one control.
struct ControlWidget {
  DialogWindow* owner = nullptr;
  int id = 0;
  ControlKind kind = ControlKind::Static;
  std::uint32_t style = 0;
  GtkWidget* outer = nullptr;  // what sits in the dialog's GtkFixed
  GtkWidget* inner = nullptr;  // the widget that takes input
  GtkWidget* entry = nullptr;  // a combo box's edit field
  GtkListStore* store = nullptr;
  GtkWidget* noneRadio = nullptr;  // unplaced member of the radio group: "none checked"
  std::vector<std::string> shownItems;
  std::unique_ptr<WebViewControl> web;
  int width = 0;
  int height = 0;
  int dropHeight = 0;          // a combo box's template height, its list included
  bool typedByScript = false;  // a script's `set` pastes: no digit filter
};

class DialogWindow final : public WebViewListener {
 public:
  // Its GLib callbacks hand a failure to `tunnel`; what is meant for the
  // program waits while `gate` is closed.
  DialogWindow(Dialog& dialog, const BaseUnits& units, const std::string& pangoFont,
               FailureTunnel& tunnel, const MessageGate& gate);
  ~DialogWindow() override;
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;

  Dialog& dialog() { return dialog_; }
  // The encoding of the model's texts.
  TextEncoding texts() const { return dialog_.ui().textEncoding(); }
  GtkWindow* window() { return window_; }

  // Model to widgets.
  void syncControl(int id);
  void syncTitle();
  void syncFocus(int id);
  void syncIcon();
  void syncSystemMenu();
  void setVisible(bool visible, GtkWindow* transientFor);
  // Shows the window once the commands it posted to itself are handled, as
  // a dialog's start-up messages come before its first paint: a dialog that
  // hides itself in one is never laid out or drawn (the wizard's sequencer,
  // whose frame would otherwise cost as much as the welcome page).
  void showAfterPostedCommands(GtkWindow* transientFor);
  // Paints the dialog (or one control) at once, without dispatching input.
  void paintNow();

  // Timers and posted commands go through the main loop.
  void setTimer(int timerId, int ms);
  void killTimer(int timerId);
  void postCommand(int id);
  bool hasPostedCommands() const { return !posted_.empty(); }

  // What the keyboard and the window menu do; scripts use the same paths.
  void pressEnter();
  void pressEscape();
  void systemCommand(int command);

  // User input on the real widgets, as a script performs it.
  void userFocus(int id);
  void userType(int id, const std::string& text);
  void userSelect(int id, int index);
  void userClick(int id);
  void userCaret(int id, std::size_t start, std::size_t end);
  void userFollow(const std::string& url);  // the web view follows a link
  WebViewControl* webView(int id);

  // Saves a picture of the window as PNG; false with a reason.
  bool screenshot(const std::string& path, std::string& error);

  // WebViewListener
  void webViewNavigateError(int id) override;
  void webViewAddressChanged(int id, const std::string& url) override;

 private:
  struct Timer {
    DialogWindow* owner;
    int id;
    guint source;
    bool tickWaiting = false;  // a tick waits among the posted commands
  };
  struct Posted {
    DialogWindow* owner;
    std::function<void(DialogWindow&)> deliver;
    guint source;
  };
  // Delivers `deliver` from the main loop after what is posted already.
  void post(std::function<void(DialogWindow&)> deliver);

  void build(const BaseUnits& units, const std::string& pangoFont);
  ControlWidget& create(const ControlState& c, const BaseUnits& units);
  void connectSignals(ControlWidget& w);
  void setFocusChain();
  ControlWidget* widget(int id);
  // The control that holds the keyboard focus (or a part of it), if any.
  ControlWidget* focusedControl();
  // Where the focus goes when the dialog first shows: where the procedure
  // put it, else the first field, list or combo box, else the default button.
  int initialFocus() const;
  GtkWidget* buildWindowMenu();
  void buildTitleBar();
  // The dialog's font for a window of its own (a drop-down list's popup).
  void useDialogFont(GtkWidget* window);

  // Widget signals.
  static void onEntryChanged(GtkEditable*, gpointer);
  static void onEntryInsert(GtkEditable*, gchar*, gint, gpointer, gpointer);
  static void onEntryCaret(GObject*, GParamSpec*, gpointer);
  static gboolean onNumberKey(GtkWidget*, GdkEventKey*, gpointer);
  static void onBufferChanged(GtkTextBuffer*, gpointer);
  static void onBufferMark(GtkTextBuffer*, GtkTextIter*, GtkTextMark*, gpointer);
  static void onClicked(GtkButton*, gpointer);
  static void onComboChanged(GtkComboBox*, gpointer);
  static void onComboPopup(GObject*, GParamSpec*, gpointer);
  static void onComboAllocated(GtkWidget*, GdkRectangle*, gpointer);
  // A drop-down list's list, as high as the template gives it.
  static void placeDropList(ControlWidget& w);
  static void onListChanged(GtkTreeSelection*, gpointer);
  static gboolean onFocusIn(GtkWidget*, GdkEvent*, gpointer);
  static gboolean onKey(GtkWidget*, GdkEventKey*, gpointer);
  static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer);
  static gboolean onButtonPress(GtkWidget*, GdkEventButton*, gpointer);
  static void onMenuItem(GtkMenuItem*, gpointer);
  static gboolean onTimer(gpointer);
  static gboolean onPosted(gpointer);
  static gboolean onDeferredShow(gpointer);

  Dialog& dialog_;
  FailureTunnel& tunnel_;
  const MessageGate& gate_;
  GtkWindow* window_ = nullptr;
  GtkWidget* fixed_ = nullptr;
  GtkWidget* menuButton_ = nullptr;
  GtkWidget* menu_ = nullptr;
  GtkCssProvider* fontCss_ = nullptr;  // the dialog's font, as CSS
  std::vector<std::unique_ptr<ControlWidget>> controls_;
  std::map<int, std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<Posted>> posted_;
  guint deferredShow_ = 0;
  GtkWindow* deferredTransientFor_ = nullptr;
  std::vector<GtkWidget*> noneRadios_;
  int muted_ = 0;  // model-to-widget copying in progress: widget signals are not input
  bool shownOnce_ = false;
  bool grabsInput_ = false;   // modal without GTK's modality (see build)
  bool focusChosen_ = false;  // the procedure set the focus before the first show
};

}  // namespace qv::ui::gtk
