/* The bare GTK 3 program the wizard's first window is measured against: one
 * window with one line of text, so that the toolkit's fonts are loaded as
 * for any window that shows text. */
#include <gtk/gtk.h>

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Bare window");
  gtk_window_set_default_size(GTK_WINDOW(window), 480, 360);
  gtk_container_add(GTK_CONTAINER(window), gtk_label_new("A bare GTK 3 window."));
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
