export { useEditor, type Editor } from './useEditor';
export { useCanvasPointer, type CanvasPointerHandlers, type CanvasPointerOptions } from './useCanvasPointer';
