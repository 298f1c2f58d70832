// A box that is exactly as large as its size request, whatever its child
// would like. A web view's natural size is its page's: in a dialog that is
// not resizable, a page loaded before the dialog first shows would
// otherwise stretch the window to the page's height.
#pragma once

#include <gtk/gtk.h>

namespace qv::ui::gtk {

GtkWidget* fixedSizeBin(GtkWidget* child);

}  // namespace qv::ui::gtk
