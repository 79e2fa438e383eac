#include "garment/F生地.h"

F生地::F生地() = default;

class F生地& F生地() { return platform::Forms::Get<class F生地>(); }
