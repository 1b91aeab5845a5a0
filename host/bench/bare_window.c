// The baseline: the least a WebKitGTK app can do, one window with a web view
// showing a blank page from a private scheme. Built with the same compiler
// and flags as Ventola and measured the same way.
#include <gtk/gtk.h>
#include <stdio.h>
#include <webkit2/webkit2.h>

extern const char ventola_bench_first_frame[];
long ventolaTreePeakRssKb(void);

static const char kBlankPage[] =
    "<!doctype html><html><head><meta "
    "charset=\"utf-8\"><title>vacio</title></head><body></body></html>";

// Answers each request on the scheme with the same page, whatever the path. The stream reads
// straight from the static array, so it needs no free function, and the length leaves out the
// closing NUL.
static void onRequest(WebKitURISchemeRequest* request, gpointer unused) {
  (void)unused;
  GInputStream* stream =
      g_memory_input_stream_new_from_data(kBlankPage, sizeof kBlankPage - 1, NULL);
  webkit_uri_scheme_request_finish(request, stream, sizeof kBlankPage - 1, "text/html");
  g_object_unref(stream);
}

// Runs when the injected script posts its message: takes the memory peak at that moment, prints it
// with the text the script sent, and ends the main loop, so one run gives one measurement.
static void onFirstFrame(WebKitUserContentManager* content, WebKitJavascriptResult* result,
                         gpointer unused) {
  (void)content, (void)unused;
  char* times = jsc_value_to_string(webkit_javascript_result_get_js_value(result));
  printf("pico_rss_kb %ld\npagina %s\n", ventolaTreePeakRssKb(), times);
  g_free(times);
  fflush(stdout);
  gtk_main_quit();
}

int main(void) {
  if (!gtk_init_check(NULL, NULL)) return 101;
  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(context, "vacio", onRequest, NULL, NULL);

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  webkit_user_content_manager_register_script_message_handler(content, "primerCuadro");
  // The part after "::" must equal the handler name registered above, or onFirstFrame never runs
  // and the window stays until closed by hand.
  g_signal_connect(content, "script-message-received::primerCuadro", G_CALLBACK(onFirstFrame),
                   NULL);
  WebKitUserScript* script =
      webkit_user_script_new(ventola_bench_first_frame, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, NULL, NULL);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 820);
  // Both properties can only be set at construction, so the scheme and the script must be in place
  // on these objects before the page loads.
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                            "user-content-manager", content, NULL));
  gtk_container_add(GTK_CONTAINER(window), view);
  // Closing the window early also ends the loop, without printing a measurement.
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  gtk_widget_show_all(window);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "vacio://pagina/");
  gtk_main();
  return 0;
}
