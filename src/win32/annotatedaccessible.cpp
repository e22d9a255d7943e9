/*
 * Answers a request for a window's accessible object with a wrapper around the one the system
 * makes. The wrapper supplies its own description, and its own name while the window has no text,
 * and hands the other IAccessible calls to the system object. The entry point at the end checks
 * that the library functions were found, creates the system object, wraps it and turns the wrapper
 * into a message result. Lifetime rests on COM reference counts: the wrapper holds one reference
 * on the system object and deletes itself when its own count reaches zero.
 */
#include "annotatedaccessible.h"

#include <oleacc.h>

namespace {

// IAccessible's interface ID, written out: MinGW's import library links the
// one that oleacc.dll exports as data as if it were code.
constexpr GUID AccessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The system functions used here, looked up at run time, so a missing DLL or export leaves a null
// pointer instead of stopping the program from loading. The DLLs are not freed, which keeps the
// pointers valid.
struct TAccessibilityLibrary {
    decltype(&CreateStdAccessibleObject) CreateStandard = nullptr;
    decltype(&LresultFromObject) Answer = nullptr;
    decltype(&SysAllocStringLen) NewString = nullptr;

    // The static local is built once, on the first call, so the loading and the joining of COM
    // happen on the thread that makes that call.
    static const TAccessibilityLibrary &Loaded() {
        static const TAccessibilityLibrary Library;
        return Library;
    }
    // All three functions are needed: the first two make and hand over the object, and the third
    // allocates its strings. The result of joining COM plays no part.
    explicit operator bool() const { return CreateStandard && Answer && NewString; }

private:
    TAccessibilityLibrary() {
        // The object goes to the screen reader through COM, which the window's
        // thread joins as the first one asks.
        if (HMODULE Ole = LoadLibraryW(L"ole32.dll"))
            if (auto Join = reinterpret_cast<decltype(&CoInitializeEx)>(
                    reinterpret_cast<void *>(GetProcAddress(Ole, "CoInitializeEx"))))
                Join(nullptr, COINIT_APARTMENTTHREADED);
        if (HMODULE Oleacc = LoadLibraryW(L"oleacc.dll")) {
            CreateStandard = reinterpret_cast<decltype(CreateStandard)>(
                reinterpret_cast<void *>(GetProcAddress(Oleacc, "CreateStdAccessibleObject")));
            Answer = reinterpret_cast<decltype(Answer)>(
                reinterpret_cast<void *>(GetProcAddress(Oleacc, "LresultFromObject")));
        }
        if (HMODULE Oleaut = LoadLibraryW(L"oleaut32.dll"))
            NewString = reinterpret_cast<decltype(NewString)>(
                reinterpret_cast<void *>(GetProcAddress(Oleaut, "SysAllocStringLen")));
    }
};

// True for the control itself rather than a numbered child of it. The type is tested first because
// lVal has meaning only when vt is VT_I4.
bool IsSelf(const VARIANT &Child) { return Child.vt == VT_I4 && Child.lVal == CHILDID_SELF; }

class TAnnotatedAccessible final : public IAccessible {
public:
    TAnnotatedAccessible(IAccessible *Standard, HWND Window, const std::wstring &Description,
                         const std::wstring &BlankName)
        : Standard(Standard), Window(Window), Description(Description), BlankName(BlankName) {
        // The wrapper takes a reference of its own, so the caller still has to release the one it
        // holds.
        Standard->AddRef();
    }

    // IUnknown: the object is this one for IAccessible and what it derives
    // from; any other interface is the system object's.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID Id, void **Object) override {
        if (!Object)
            return E_POINTER;
        // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all
        // three.
        if (IsEqualIID(Id, IID_IUnknown) || IsEqualIID(Id, IID_IDispatch) ||
            IsEqualIID(Id, AccessibleInterface)) {
            *Object = static_cast<IAccessible *>(this);
            // The caller receives a counted pointer and must release it.
            AddRef();
            return S_OK;
        }
        return Standard->QueryInterface(Id, Object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&References); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The new count is kept in a local because References no longer exists after the delete.
        const LONG Left = InterlockedDecrement(&References);
        if (Left == 0)
            delete this;
        return static_cast<ULONG>(Left);
    }

    // What the form says of the control.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT Child, BSTR *Name) override {
        // The window's text is read at each call, so the name follows the caption: with BlankName
        // "free", an empty caption reads as "free", while the caption "7" gets the system's
        // answer. A null Name, a child element or an empty BlankName also goes to the system
        // object.
        if (Name && IsSelf(Child) && !BlankName.empty() && GetWindowTextLengthW(Window) == 0)
            return Spoken(BlankName, Name);
        return Standard->get_accName(Child, Name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT Child, BSTR *Text) override {
        // An empty Description means the form gives none, and the system object answers.
        if (Text && IsSelf(Child) && !Description.empty())
            return Spoken(Description, Text);
        return Standard->get_accDescription(Child, Text);
    }

    // The rest is the system object's.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *Count) override {
        return Standard->GetTypeInfoCount(Count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT Index, LCID Locale, ITypeInfo **Info) override {
        return Standard->GetTypeInfo(Index, Locale, Info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID Id, LPOLESTR *Names, UINT Count, LCID Locale,
                                            DISPID *Ids) override {
        return Standard->GetIDsOfNames(Id, Names, Count, Locale, Ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID Member, REFIID Id, LCID Locale, WORD Flags,
                                     DISPPARAMS *Parameters, VARIANT *Result, EXCEPINFO *Exception,
                                     UINT *WrongArgument) override {
        return Standard->Invoke(Member, Id, Locale, Flags, Parameters, Result, Exception,
                                WrongArgument);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **Parent) override {
        return Standard->get_accParent(Parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *Count) override {
        return Standard->get_accChildCount(Count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT Child, IDispatch **Object) override {
        return Standard->get_accChild(Child, Object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT Child, BSTR *Value) override {
        return Standard->get_accValue(Child, Value);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT Child, VARIANT *Role) override {
        return Standard->get_accRole(Child, Role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT Child, VARIANT *State) override {
        return Standard->get_accState(Child, State);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT Child, BSTR *Help) override {
        return Standard->get_accHelp(Child, Help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *File, VARIANT Child, LONG *Topic) override {
        return Standard->get_accHelpTopic(File, Child, Topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT Child, BSTR *Keys) override {
        return Standard->get_accKeyboardShortcut(Child, Keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *Focused) override {
        return Standard->get_accFocus(Focused);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *Selected) override {
        return Standard->get_accSelection(Selected);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT Child, BSTR *Action) override {
        return Standard->get_accDefaultAction(Child, Action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG How, VARIANT Child) override {
        return Standard->accSelect(How, Child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG *Left, LONG *Top, LONG *Width, LONG *Height,
                                          VARIANT Child) override {
        return Standard->accLocation(Left, Top, Width, Height, Child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG Direction, VARIANT Start, VARIANT *End) override {
        return Standard->accNavigate(Direction, Start, End);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG Left, LONG Top, VARIANT *Child) override {
        return Standard->accHitTest(Left, Top, Child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT Child) override {
        return Standard->accDoDefaultAction(Child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT Child, BSTR Name) override {
        return Standard->put_accName(Child, Name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT Child, BSTR Value) override {
        return Standard->put_accValue(Child, Value);
    }

private:
    // Private, so that the object can be destroyed only through Release, not by a delete from
    // outside or as a local variable.
    ~TAnnotatedAccessible() { Standard->Release(); }

    // Allocates a new BSTR that the caller must free. NewString can be called unchecked, as a
    // wrapper is made only once the library has tested complete. A null result is reported as lack
    // of memory.
    static HRESULT Spoken(const std::wstring &Text, BSTR *Out) {
        *Out =
            TAccessibilityLibrary::Loaded().NewString(Text.data(), static_cast<UINT>(Text.size()));
        return *Out ? S_OK : E_OUTOFMEMORY;
    }

    // Starts at one, the reference of whoever creates the object, who must release it.
    LONG References = 1;
    IAccessible *Standard;
    HWND Window;
    // Copies, not references, because a screen reader may hold the object after the strings passed
    // in are gone.
    const std::wstring Description;
    const std::wstring BlankName;
};

} // namespace

// Returns the value to give back for the window's accessibility request, or 0 when the functions,
// the system object or the answer cannot be had. W is passed on unchanged to LresultFromObject.
LRESULT AnnotatedAccessibleObject(HWND Window, WPARAM W, const std::wstring &Description,
                                  const std::wstring &BlankName) {
    const TAccessibilityLibrary &Library = TAccessibilityLibrary::Loaded();
    if (!Library)
        return 0;
    IAccessible *Standard = nullptr;
    if (FAILED(Library.CreateStandard(Window, OBJID_CLIENT, AccessibleInterface,
                                      reinterpret_cast<void **>(&Standard))) ||
        !Standard)
        return 0;
    auto *Annotated = new TAnnotatedAccessible(Standard, Window, Description, BlankName);
    // The wrapper has added its own reference by now, so dropping this one leaves it the system
    // object's holder here.
    Standard->Release();
    const LRESULT Answer = Library.Answer(AccessibleInterface, W, Annotated);
    // LresultFromObject keeps what reference it needs, so the creator's is dropped whether it
    // succeeded or not. After a failure this takes the count from 1 to 0 and frees the wrapper,
    // and with it the wrapper's hold on the system object.
    Annotated->Release();
    // A failure comes back as a negative HRESULT.
    return Answer < 0 ? 0 : Answer;
}
