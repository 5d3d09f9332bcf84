#pragma once

#include <string>

class ZoStream;
class ZoGUITemplateStore;

// Starts and stops the GUI toolkit as a whole: the control factory, the template stores and the
// toolkit's singletons, in a fixed order. Main thread, after the 2D sprite library has started.
class ZoGUILib {
public:
    // The classes with templates, in the order of the binary template file.
    static constexpr int kTemplateClassCount = 25;

    // Registers the control classes, then starts the texture manager, the language table, the
    // desktop, the touch processor, the text-input manager and the dialog factory manager. The
    // templates are loaded at their first use (EnsureTemplates), not here.
    static void Init();
    // Stops them again.
    static void ShutDown();
    // Registers the control classes with the factory (the first step of Init).
    static void RegisterClasses();

    // Loads every class's templates: from ZoConfig::mGUITemplatePath + "Template/GUITemplate.bin"
    // when binary loading is on, else from each class's XML list. A binary file that ends early or
    // holds templates of a class that cannot be read loads no templates at all.
    static void AllTempLoad();
    static void DelTempList();
    // Loads the templates (AllTempLoad, with texture loading held back as it is during Init) if
    // Init left them for their first use; the template stores call it before every lookup.
    static void EnsureTemplates();

    // The binary template file: one section per template class in order (a count and the
    // templates); classes not built yet hold count 0. Reading stops at the first fault.
    static bool LoadBinTemplates(ZoStream* stream);
    static void SaveBinTemplates(ZoStream* stream);

    // The class name of template section index (0 to 24), and its store; the store is null for
    // classes the toolkit does not have yet.
    static const char* GetTemplateClassName(int index);
    static ZoGUITemplateStore* GetTemplateStore(int index);

private:
    // Set by Init, cleared by the first load: a start straight into a stage draws without templates.
    static bool sTemplatesPending;
};
