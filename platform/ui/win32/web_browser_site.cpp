/*
 * Hosts the WebBrowser ActiveX control inside a window. WebBrowserSite implements the client-site,
 * in-place-site and frame interfaces the control asks its container for. It also implements
 * IDispatch to receive DWebBrowserEvents2 and forwards two of them to the WebBrowserEvents
 * callbacks. WebBrowserHost::create makes the control, hands it the site, activates it in place
 * over the window's client area, gets IWebBrowser2 and subscribes the site to events. The
 * destructor undoes these steps in reverse, and navigate, stop and reload drive the control
 * through IWebBrowser2.
 */
#include "platform/ui/win32/web_browser_site.h"

#include <exdispid.h>
#include <ocidl.h>

namespace qv::ui::win32 {

// One object with the interfaces a container gives an in-place object. Its
// lifetime is the host's, which releases the control first; the reference
// count only answers COM's bookkeeping.
class WebBrowserSite final : public IOleClientSite,
                             public IOleInPlaceSite,
                             public IOleInPlaceFrame,
                             public IDispatch {
 public:
  WebBrowserSite(HWND window, WebBrowserEvents events)
      : window_(window), events_(std::move(events)) {}
  virtual ~WebBrowserSite() = default;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    // COM expects *out to be null on any failure, so it is cleared before the interface checks.
    if (!out) return E_POINTER;
    *out = nullptr;
    // IUnknown has to come back as one fixed pointer, so it shares the IOleClientSite base; each
    // static_cast adjusts this to the matching base subobject.
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IOleClientSite)) {
      *out = static_cast<IOleClientSite*>(this);
    } else if (IsEqualIID(iid, IID_IOleWindow) || IsEqualIID(iid, IID_IOleInPlaceSite)) {
      *out = static_cast<IOleInPlaceSite*>(this);
    } else if (IsEqualIID(iid, IID_IOleInPlaceUIWindow) || IsEqualIID(iid, IID_IOleInPlaceFrame)) {
      *out = static_cast<IOleInPlaceFrame*>(this);
    } else if (IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, kWebBrowserEvents2)) {
      *out = static_cast<IDispatch*>(this);
    } else {
      return E_NOINTERFACE;
    }
    // A successful query hands out a reference, as COM's rules require, even though the count
    // never frees the object.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  // Release never deletes: the object lives in the host's site_ pointer and goes when the host
  // does.
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }

  // IOleClientSite
  HRESULT STDMETHODCALLTYPE SaveObject() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetMoniker(DWORD, DWORD, IMoniker** out) override {
    if (out) *out = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetContainer(IOleContainer** out) override {
    if (out) *out = nullptr;
    // No container object is given; the out pointer is cleared so the caller sees no stale
    // interface.
    return E_NOINTERFACE;
  }
  HRESULT STDMETHODCALLTYPE ShowObject() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnShowWindow(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RequestNewObjectLayout() override { return E_NOTIMPL; }

  // IOleWindow (of both the site and the frame)
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* out) override {
    if (!out) return E_POINTER;
    *out = window_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IOleInPlaceSite
  HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc,
                                             LPRECT position, LPRECT clip,
                                             LPOLEINPLACEFRAMEINFO info) override {
    // The control asks for its frame, document window, position, clip rectangle and frame info;
    // all five out pointers are required.
    if (!frame || !doc || !position || !clip || !info) return E_POINTER;
    *frame = static_cast<IOleInPlaceFrame*>(this);
    // The frame pointer goes out with a reference that the caller releases.
    AddRef();
    *doc = nullptr;
    // The control fills the window's whole client area, and its clip is the same rectangle.
    GetClientRect(window_, position);
    *clip = *position;
    info->fMDIApp = FALSE;
    // The frame window is the top-level window that contains the host window.
    info->hwndFrame = GetAncestor(window_, GA_ROOT);
    info->haccel = nullptr;
    info->cAccelEntries = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override { return S_OK; }

  // IOleInPlaceUIWindow
  HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override {
    return S_OK;
  }

  // IOleInPlaceFrame
  HRESULT STDMETHODCALLTYPE InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE RemoveMenus(HMENU) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetStatusText(LPCOLESTR) override { return S_OK; }
  HRESULT STDMETHODCALLTYPE EnableModeless(BOOL) override { return S_OK; }
  // S_FALSE tells the control that the container did not handle the keystroke, so the control
  // handles it itself.
  HRESULT STDMETHODCALLTYPE TranslateAccelerator(LPMSG, WORD) override { return S_FALSE; }

  // IDispatch: the events of DWebBrowserEvents2 that the kit hears of.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT*,
                                   EXCEPINFO*, UINT*) override {
    // Only two dispatch ids are acted on; every event, handled or not, returns S_OK.
    switch (id) {
      case DISPID_NAVIGATEERROR:
        if (events_.navigateError) events_.navigateError();
        break;
      case DISPID_NAVIGATECOMPLETE2:
        // (pDisp, URL), last argument first; the address is a variant by
        // reference holding a string.
        if (events_.navigated && params && params->cArgs >= 2) {
          const VARIANT& url = params->rgvarg[0];
          // A by-reference variant is followed once to its target; a plain variant is used as it
          // is.
          const VARIANT* value =
              (V_VT(&url) == (VT_BYREF | VT_VARIANT)) ? V_VARIANTREF(&url) : &url;
          // A null BSTR, or a value that is not a string, is not passed on.
          if (value && V_VT(value) == VT_BSTR && V_BSTR(value)) events_.navigated(V_BSTR(value));
        }
        break;
      default:
        break;
    }
    return S_OK;
  }

 private:
  HWND window_;
  WebBrowserEvents events_;
  // Starts at one, the owner's reference.
  ULONG references_ = 1;
};

namespace {

// A BSTR in a VARIANT, freed when it goes.
struct StringVariant {
  explicit StringVariant(const std::wstring& text) {
    VariantInit(&value);
    V_VT(&value) = VT_BSTR;
    // SysAllocStringLen copies exactly text.size() characters, so embedded NULs are kept.
    V_BSTR(&value) = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  }
  // VariantClear frees the BSTR that the constructor allocated.
  ~StringVariant() { VariantClear(&value); }
  StringVariant(const StringVariant&) = delete;
  StringVariant& operator=(const StringVariant&) = delete;
  VARIANT value;
};

}  // namespace

std::unique_ptr<WebBrowserHost> WebBrowserHost::create(HWND window, WebBrowserEvents events) {
  std::unique_ptr<WebBrowserHost> host(new WebBrowserHost());
  // The site is made first, because the control keeps pointers to it from SetClientSite onwards;
  // it lives as long as the host.
  host->site_ = std::make_unique<WebBrowserSite>(window, std::move(events));
  WebBrowserSite& site = *host->site_;
  if (FAILED(CoCreateInstance(kWebBrowserClassId, nullptr, CLSCTX_INPROC_SERVER, IID_IOleObject,
                              reinterpret_cast<void**>(&host->object_)))) {
    // Returning early destroys the half-built host, whose destructor releases only what was
    // already obtained.
    return nullptr;
  }
  IOleClientSite* clientSite = static_cast<IOleClientSite*>(&site);
  if (FAILED(host->object_->SetClientSite(clientSite))) return nullptr;
  RECT area{};
  GetClientRect(window, &area);
  // OLEIVERB_INPLACEACTIVATE places the control inside the window over its client area.
  if (FAILED(
          host->object_->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, clientSite, 0, window, &area))) {
    return nullptr;
  }
  // navigate, stop and reload work only through this interface; without it creation fails.
  if (FAILED(host->object_->QueryInterface(IID_IWebBrowser2,
                                           reinterpret_cast<void**>(&host->browser_)))) {
    return nullptr;
  }
  // The events, through the control's connection point for them.
  IConnectionPointContainer* points = nullptr;
  // The event subscription is optional: if the container, the connection point or Advise fails,
  // the host is still returned and simply hears no events.
  if (SUCCEEDED(host->browser_->QueryInterface(IID_IConnectionPointContainer,
                                               reinterpret_cast<void**>(&points)))) {
    if (SUCCEEDED(points->FindConnectionPoint(kWebBrowserEvents2, &host->events_))) {
      // cookie_ identifies this subscription for Unadvise in the destructor.
      if (FAILED(host->events_->Advise(static_cast<IDispatch*>(&site), &host->cookie_))) {
        host->events_->Release();
        // Cleared so that the destructor does not Unadvise a subscription that never took place.
        host->events_ = nullptr;
      }
    }
    points->Release();
  }
  return host;
}

WebBrowserHost::~WebBrowserHost() {
  // Teardown reverses create: unsubscribe, stop and release the browser interface, then close the
  // control and detach the site before the last release, so the control stops calling into the
  // site the host is about to destroy.
  if (events_) {
    events_->Unadvise(cookie_);
    events_->Release();
  }
  if (browser_) {
    browser_->Stop();
    browser_->Release();
  }
  if (object_) {
    object_->Close(OLECLOSE_NOSAVE);
    object_->SetClientSite(nullptr);
    object_->Release();
  }
}

bool WebBrowserHost::navigate(const std::wstring& url, const std::wstring& headers) {
  if (!browser_) return false;
  StringVariant address(url);
  StringVariant extra(headers);
  // The unused flags, target frame and post data go as empty variants.
  VARIANT none;
  VariantInit(&none);
  // Success means only that navigation started; its outcome arrives later through the navigated or
  // navigateError callback.
  return SUCCEEDED(browser_->Navigate2(&address.value, &none, &none, &none, &extra.value));
}

// Like reload, this does nothing when the browser interface was never obtained.
void WebBrowserHost::stop() {
  if (browser_) browser_->Stop();
}

void WebBrowserHost::reload() {
  if (browser_) browser_->Refresh();
}

}  // namespace qv::ui::win32
