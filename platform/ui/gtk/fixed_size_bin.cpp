#include "platform/ui/gtk/fixed_size_bin.h"

extern "C" {

struct QvFixedSizeBin {
  GtkBin parent;
};

struct QvFixedSizeBinClass {
  GtkBinClass parentClass;
};

G_DEFINE_TYPE(QvFixedSizeBin, qv_fixed_size_bin, GTK_TYPE_BIN)

// Nothing of its own: the size request, which GTK applies on top, is all.
static void qvFixedSizeBinPreferred(GtkWidget*, gint* minimum, gint* natural) {
  *minimum = 0;
  *natural = 0;
}

static void qvFixedSizeBinAllocate(GtkWidget* widget, GtkAllocation* allocation) {
  gtk_widget_set_allocation(widget, allocation);
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
  if (!child || !gtk_widget_get_visible(child)) return;
  // GTK wants a child measured before it is given its place.
  gint minimum = 0;
  gint natural = 0;
  gtk_widget_get_preferred_width(child, &minimum, &natural);
  gtk_widget_get_preferred_height_for_width(child, allocation->width, &minimum, &natural);
  gtk_widget_size_allocate(child, allocation);
}

static void qv_fixed_size_bin_class_init(QvFixedSizeBinClass* klass) {
  GtkWidgetClass* widget = GTK_WIDGET_CLASS(klass);
  widget->get_preferred_width = qvFixedSizeBinPreferred;
  widget->get_preferred_height = qvFixedSizeBinPreferred;
  widget->size_allocate = qvFixedSizeBinAllocate;
}

static void qv_fixed_size_bin_init(QvFixedSizeBin* self) {
  gtk_widget_set_has_window(GTK_WIDGET(self), FALSE);
}

}  // extern "C"

namespace qv::ui::gtk {

GtkWidget* fixedSizeBin(GtkWidget* child) {
  GtkWidget* bin = GTK_WIDGET(g_object_new(qv_fixed_size_bin_get_type(), nullptr));
  gtk_container_add(GTK_CONTAINER(bin), child);
  return bin;
}

}  // namespace qv::ui::gtk
