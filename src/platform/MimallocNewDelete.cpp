// Where mimalloc's static library cannot take malloc over (Windows), new and delete go to it here.
#ifdef MIRT_MIMALLOC_NEW_DELETE
#include <mimalloc-new-delete.h>
#endif
