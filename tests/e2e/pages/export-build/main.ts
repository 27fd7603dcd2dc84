// A page built like the program's own, holding only the export service.
import * as exportService from '../../../../ui/shell/exportService';

(window as unknown as { exportService: typeof exportService }).exportService = exportService;
