/*
 * Marks a top-level widget's X11 window to skip the task bar and the pager, by two routes. It
 * merges the two skip atoms into the window's _NET_WM_STATE property, which the window manager
 * reads when the window is mapped. It also sends a _NET_WM_STATE add request to the root window,
 * for a window that is already managed. Every query is a synchronous round trip on Qt's own xcb
 * connection. When built without xcb, or when the platform at run time is not xcb, the call does
 * nothing.
 */
#include "main_window/qt/task_bar.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(LUMBATEC_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace lumbatec {

#if defined(LUMBATEC_HAVE_XCB)
namespace {

// only_if_exists is 0, so the atom is created when missing. A failed reply yields XCB_ATOM_NONE;
// the reply is allocated by xcb and released with free.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  if (!reply) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// The atoms of the window's _NET_WM_STATE as they stand.
std::vector<xcb_atom_t> CurrentStates(xcb_connection_t* connection, xcb_window_t window,
                                      xcb_atom_t property) {
  // Offset 0 and length 64 in 32-bit units read at most 64 atoms.
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 64);
  xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
  std::vector<xcb_atom_t> states;
  // A missing property, or one of another type or format, counts as no states.
  if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
    const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The value length is in bytes, so dividing by 4 gives the atom count.
    states.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return states;
}

}  // namespace

void KeepOutOfTaskBar(QWidget& window) {
  // The offscreen platform answers for X11 too, without a connection of its own.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  // Without the native interface or its connection, nothing is sent.
  if (!connection) return;
  // winId creates the native window if it does not exist yet, so the property has a window to go
  // on.
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t property = Atom(connection, "_NET_WM_STATE");
  const std::array<xcb_atom_t, 2> skip = {Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                          Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};

  // A withdrawn window: the window manager reads the property when the window is mapped.
  std::vector<xcb_atom_t> states = CurrentStates(connection, id, property);
  for (const xcb_atom_t atom : skip) {
    // Adding only the atoms not yet present keeps the list free of duplicates.
    if (std::find(states.begin(), states.end(), atom) == states.end()) states.push_back(atom);
  }
  // REPLACE with the merged list keeps every state the window already had.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(states.size()), states.data());

  // A window the manager still holds (iconified with its owner): it takes a request only.
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
  // The geometry is fetched only to learn the root window; if it fails, no request is sent.
  if (geometry) {
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = property;
    request.data.data32[0] = 1;  // add
    request.data.data32[1] = skip[0];
    request.data.data32[2] = skip[1];
    request.data.data32[3] = 1;  // from an application
    // Sent to the root with the substructure masks, so the window manager receives it as a client
    // message.
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    std::free(geometry);
  }
  // Flushing pushes the property change and the request out now, since nothing here waits for a
  // reply to them.
  xcb_flush(connection);
}

#else

void KeepOutOfTaskBar(QWidget&) {}

#endif

}  // namespace lumbatec
