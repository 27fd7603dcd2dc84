// The wedding workspace's state: one history, one image cache, one busy flag, the selection and
// the screen's own settings. Operations read references that change at once, so consecutive
// events (keystrokes, slider steps) build on each other before the screen is drawn again.
import { useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore } from 'react';
import { History } from '../editing/history';
import { weddingProfile } from '../editing/profile';
import { useEditor } from '../editing/react';
import { armShortcuts } from '../editing/shortcuts';
import { saveBytes } from '../shell/saveBytes';
import { createCanvas } from '../frames/frameCutting';
import { additionRefusal, additionRefusedPrefix, chosenImageRefusal } from '../editing/limits';
import { decodeWithImageElement, type DecodedImage } from '../frames/imageCache';
import { detachBorder, importWeddingImage, readAsDataUrl, type AsyncEnv, type DetachMode, type ImportTarget } from './asyncOps';
import { addOrnament, commands, removeItem, updateItem, type CommandId } from './commands';
import { exportInvitation } from './exportInvitation';
import type { BorderEntry } from './model/borders';
import { newInvitation, type WeddingDocument } from './model/document';
import { openWeddingProject, saveWeddingProject } from './model/projectFile';
import type { TemplateLanguage } from './model/templates';
import type { WeddingTextItem, WeddingImageItem } from './model/items';
import { applyTemplate, changePaper, chooseBorder, setPageFields, type PageFields } from './pageOps';
import { preloadImages, weddingImageCache } from './render/images';
import { paintImageItem } from './screenDrawing';
import { startFlags, type Edit, type Flags, type WeddingState } from './state';

function widthOf(image: DecodedImage): number {
  return 'naturalWidth' in image ? image.naturalWidth : image.width;
}

async function decodeImage(source: string): Promise<DecodedImage> {
  // Weighed from its header: an image beyond the limit is never decoded.
  const tooLarge = chosenImageRefusal(source);
  if (tooLarge) throw new Error(tooLarge);
  const image = await decodeWithImageElement(source);
  if (!(widthOf(image) > 0)) throw new Error('decoding failed');
  return image;
}

/** What the limits weigh of a card. */
function cardContent(doc: WeddingDocument) {
  return { items: Array.isArray(doc.items) ? doc.items : [], sources: [doc.backgroundImage, doc.customBorder] };
}

export interface Dialogs {
  alert(text: string): void;
  confirm(text: string): boolean;
}

const browserDialogs: Dialogs = {
  alert: (text) => window.alert(text),
  confirm: (text) => window.confirm(text),
};

export function useWedding(active: boolean, dialogs: Dialogs = browserDialogs) {
  const history = useMemo(() => new History<WeddingDocument>(newInvitation(), weddingProfile.historyLimit), []);
  const images = weddingImageCache;
  useSyncExternalStore(
    useCallback((listener) => history.subscribe(listener), [history]),
    () => history.version,
  );
  const editor = useEditor<WeddingDocument>(history);

  const [flags, setFlagsState] = useState<Flags>(startFlags);
  const flagsRef = useRef<Flags>(flags);
  const setFlags = useCallback((patch: Partial<Flags>) => {
    flagsRef.current = { ...flagsRef.current, ...patch };
    setFlagsState(flagsRef.current);
  }, []);

  const [renderTick, setRenderTick] = useState(0);
  const redraw = useCallback(() => setRenderTick((t) => t + 1), []);

  const state = useCallback(
    (): WeddingState => ({ doc: history.current, selectedItemId: editor.selectedRef.current, ...flagsRef.current }),
    [history, editor.selectedRef],
  );

  const apply = useCallback(
    (edit: Edit | null) => {
      if (!edit) return;
      const refusal = edit.doc ? additionRefusal(cardContent(history.current), cardContent(edit.doc)) : null;
      if (refusal) {
        dialogs.alert(additionRefusedPrefix + refusal);
        return;
      }
      const { doc, selectedItemId, ...rest } = edit;
      if (doc) history.commit(doc);
      if (selectedItemId !== undefined) editor.select(selectedItemId);
      if (Object.keys(rest).length > 0) setFlags(rest);
    },
    [history, editor, setFlags, dialogs],
  );

  const commitDoc = useCallback((doc: WeddingDocument | null) => doc && history.commit(doc), [history]);

  const run = useCallback((id: CommandId) => apply(commands[id].run(state())), [apply, state]);

  const asyncEnv: AsyncEnv = useMemo(
    () => ({
      state,
      apply,
      alert: (text) => dialogs.alert(text),
      images,
      preload: (doc) => preloadImages(doc, images),
      makeCanvas: createCanvas,
      readAsDataUrl,
      decode: decodeImage,
    }),
    [state, apply, dialogs, images],
  );

  // Undo and redo clear the selection and leave the eraser as it is.
  const undo = useCallback(() => {
    if (history.undo()) editor.select(null);
  }, [history, editor]);
  const redo = useCallback(() => {
    if (history.redo()) editor.select(null);
  }, [history, editor]);

  const escape = useCallback(() => {
    setFlags({ eraserOn: false });
    editor.select(null);
  }, [setFlags, editor]);

  // Keys act only while the workspace is the one shown.
  useEffect(() => {
    if (!active) return undefined;
    return armShortcuts(window, {
      hasSelection: () => editor.selectedRef.current !== null,
      undo,
      redo,
      removeSelected: () => run('remove'),
      escape,
    });
  }, [active, undo, redo, run, escape, editor]);

  const actions = useMemo(
    () => ({
      run,
      undo,
      redo,
      select: (id: string | null) => editor.select(id),
      updateItem: (id: string, change: Partial<WeddingTextItem> | Partial<WeddingImageItem>) => commitDoc(updateItem(history.current, id, change)),
      removeItem: (id: string) => apply(removeItem(state(), id)),
      addOrnament: (src: string) => apply(addOrnament(state(), src)),
      setBrush: (brushSize: number) => setFlags({ brushSize }),
      applyTemplate: (language: TemplateLanguage) => apply(applyTemplate(state(), language, (q) => dialogs.confirm(q))),
      changePaper: (paper: string, orientation?: string) => commitDoc(changePaper(history.current, paper, orientation)),
      chooseBorder: (entry: BorderEntry) => apply(chooseBorder(state(), entry)),
      setPage: (fields: Partial<PageFields>) => commitDoc(setPageFields(history.current, fields)),
      detachBorder: (mode: DetachMode) => detachBorder(asyncEnv, mode),
      importImage: (file: Blob | null | undefined, target: ImportTarget) => importWeddingImage(asyncEnv, file, target),
      setSettings: (patch: Partial<Pick<Flags, 'libraryTab' | 'borderCategory' | 'borderSearch' | 'exportFormat'>>) => setFlags(patch),
      saveProject: () => saveWeddingProject(history.current, (statusMessage) => setFlags({ statusMessage }), {
        saveBytes,
        alert: (text) => dialogs.alert(text),
      }),
      openProject: (file: Blob | null | undefined) =>
        openWeddingProject(
          file,
          {
            open: (doc) => {
              history.commit(doc);
              editor.select(null);
              setFlags({ eraserOn: false });
            },
            setStatus: (statusMessage) => setFlags({ statusMessage }),
          },
          { alert: (text) => dialogs.alert(text) },
        ),
      exportCard: () =>
        exportInvitation({
          format: flagsRef.current.exportFormat,
          images,
          drawImageItem: paintImageItem,
          takeDocument: () => history.current,
          setBusy: (busy) => setFlags({ busy }),
          setStatus: (statusMessage) => setFlags({ statusMessage }),
        }),
    }),
    [run, undo, redo, editor, commitDoc, history, apply, state, setFlags, dialogs, asyncEnv, images],
  );

  const current: WeddingState = { doc: history.current, selectedItemId: editor.selectedId, ...flags };
  return { state: current, history, images, editor, renderTick, redraw, canUndo: history.canUndo, canRedo: history.canRedo, actions };
}

export type Wedding = ReturnType<typeof useWedding>;
export type WeddingActions = Wedding['actions'];
