#pragma once

// The accessor pair and cached field each kind of property of the settings
// catalogue (PropertyCatalogue.h) expands to inside RuziRiv::Wrapper. Wrapper.h
// expands each list with its macro and undefines the macros after the class.

// clang-format off
#define RUZIRIV_CACHED_INT(Name)           \
    int32_t Name = 0;                      \
    int32_t OnGet##Name() { return Name; } \
    void OnSet##Name(int32_t value) { Name = value; }

#define RUZIRIV_CACHED_BOOL(Name)       \
    bool Name = false;                  \
    bool OnGet##Name() { return Name; } \
    void OnSet##Name(bool value) { Name = value; }

#define RUZIRIV_CACHED_OBJECT(Name, Type) \
    Kit::Ref<Type> Name {this};           \
    Type* OnGet##Name() { return Name; }  \
    void OnSet##Name(Type* value) { Name = value; }

#define RUZIRIV_READER(Name, Type)       \
    Kit::Ref<Type> Name {this};          \
    Type* OnGet##Name() { return Name; } \
    void OnSet##Name(Type* value) { KeepReader(Name, value); }

#define RUZIRIV_PERSISTENT_INT(Name, Key, First)         \
    int32_t Name = 0;                                    \
    int32_t OnGet##Name() { return ReadKey(Name, Key); } \
    void OnSet##Name(int32_t value) { WriteKey(Name, Key, value); }

#define RUZIRIV_PERSISTENT_BOOL(Name, Key, First)     \
    bool Name = false;                                \
    bool OnGet##Name() { return ReadKey(Name, Key); } \
    void OnSet##Name(bool value) { WriteKey(Name, Key, value); }

#define RUZIRIV_PERSISTENT_MESSAGE(Name, Key, First, Message) \
    int32_t Name = 0;                                         \
    int32_t OnGet##Name() { return ReadKey(Name, Key); }      \
    void OnSet##Name(int32_t value)                           \
    {                                                         \
        WriteKey(Name, Key, value);                           \
        DispatchToEveryone(Message);                          \
    }

#define RUZIRIV_CB_LIST(Name, List)                                        \
    int32_t Name = 0;                                                      \
    int32_t OnGet##Name() { return Name = IsCBListEnabled(List) ? 1 : 0; } \
    void OnSet##Name(int32_t value)                                        \
    {                                                                      \
        Name = value;                                                      \
        SetCBListStatus(List, value != 0);                                 \
    }

#define RUZIRIV_PRODUCT(Name, Id)                                   \
    int32_t Name = 0;                                               \
    int32_t OnGet##Name() { return ReadProductProperty(Name, Id); } \
    void OnSet##Name(int32_t value) { WriteProductProperty(Name, Id, value); }

#define RUZIRIV_COLOR_MANAGEMENT(Name, Colour, Shift)                        \
    int32_t Name = 0;                                                        \
    int32_t OnGet##Name() { return GetColorComponent(Name, Colour, Shift); } \
    void OnSet##Name(int32_t value) { SetColorComponent(Name, Colour, Shift, value); }

// A property whose accessors do work of their own, defined with the
// operations of its concern (the Wrapper*.cpp files): its cached field and
// the accessor pair.
#define RUZIRIV_PROPERTY(Type, Name) \
    Type Name = {};                  \
    Type OnGet##Name();              \
    void OnSet##Name(Type value);

// clang-format on
