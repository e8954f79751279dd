// A camera for tests: a GStreamer device provider that offers one "Video/Source" device,
// "Lumbatec Test Camera", whose element is a live videotestsrc. With GST_PLUGIN_PATH
// pointing at this plugin, Qt Multimedia lists it among the video inputs and previews and
// captures from it as from a real camera.
// GST_PLUGIN_DEFINE names the package the plugin belongs to.
#define PACKAGE "lumbatec-tests"

#include <gst/gst.h>

namespace {

struct FakeCameraDevice {
  GstDevice parent;
};
struct FakeCameraDeviceClass {
  GstDeviceClass parent_class;
};
struct FakeCameraProvider {
  GstDeviceProvider parent;
};
struct FakeCameraProviderClass {
  GstDeviceProviderClass parent_class;
};

}  // namespace

extern "C" {
G_DEFINE_TYPE(FakeCameraDevice, fake_camera_device, GST_TYPE_DEVICE)
G_DEFINE_TYPE(FakeCameraProvider, fake_camera_provider, GST_TYPE_DEVICE_PROVIDER)
}

static GstElement* CreateElement(GstDevice*, const gchar* name) {
  GstElement* source = gst_element_factory_make("videotestsrc", name);
  if (source) g_object_set(source, "is-live", TRUE, nullptr);
  return source;
}

static void fake_camera_device_class_init(FakeCameraDeviceClass* klass) {
  GST_DEVICE_CLASS(klass)->create_element = CreateElement;
}

static void fake_camera_device_init(FakeCameraDevice*) {}

static GList* Probe(GstDeviceProvider*) {
  GstCaps* caps = gst_caps_from_string(
      "video/x-raw,format=YUY2,width=320,height=240,framerate=30/1;"
      "video/x-raw,format=YUY2,width=640,height=480,framerate=15/1");
  GstStructure* properties = gst_structure_new("fake-camera", "device.path", G_TYPE_STRING,
                                               "/dev/lumbatec-test-camera", nullptr);
  GstDevice* device = GST_DEVICE(g_object_new(
      fake_camera_device_get_type(), "display-name", "Lumbatec Test Camera", "device-class",
      "Video/Source", "caps", caps, "properties", properties, nullptr));
  gst_caps_unref(caps);
  gst_structure_free(properties);
  return g_list_append(nullptr, device);
}

static void fake_camera_provider_class_init(FakeCameraProviderClass* klass) {
  GstDeviceProviderClass* provider = GST_DEVICE_PROVIDER_CLASS(klass);
  provider->probe = Probe;
  gst_device_provider_class_set_static_metadata(provider, "Lumbatec test camera", "Source/Video",
                                                "A live test picture as a camera", "Lumbatec");
}

static void fake_camera_provider_init(FakeCameraProvider*) {}

static gboolean PluginInit(GstPlugin* plugin) {
  return gst_device_provider_register(plugin, "lumbatectestcameraprovider", GST_RANK_PRIMARY,
                                      fake_camera_provider_get_type());
}

GST_PLUGIN_DEFINE(GST_VERSION_MAJOR, GST_VERSION_MINOR, lumbatectestcamera,
                  "A test camera for Lumbatec", PluginInit, "1.0", "LGPL", "Lumbatec",
                  "https://example.invalid/lumbatec")
