// The decoration workspace's state: one history, one image cache, one busy flag, the selections
// and the screen's own settings. Everything an operation reads comes from references that
// change at once, so consecutive events build on each other before the screen is drawn again.
import { useCallback, useEffect, useMemo, useRef, useState, useSyncExternalStore } from 'react';
import { History } from '../editing/history';
import { armShortcuts } from '../editing/shortcuts';
import { canvasAlphaProbe } from '../editing/hit';
import { useEditor } from '../editing/react';
import { allCategories } from '../frames/frameCatalog';
import { additionRefusal, additionRefusedPrefix, chosenImageRefusal } from '../editing/limits';
import { decodeWithImageElement, ImageCache, type DecodedImage } from '../frames/imageCache';
import type { ExportFormat } from '../shell/exportCanvas';
import {
  addSolidFrame,
  chooseFrame,
  commands,
  selectLayer,
  setBackground,
  setBrush,
  setTextStyle,
  updateSelectedLayer,
  type CommandEnv,
  type CommandId,
} from './commands';
import {
  addImageFromSource,
  frameCutCommands,
  importCustomFrame,
  importImageFiles,
  type AsyncEnv,
  type Decoded,
} from './asyncCommands';
import { defaultExportFormat, exportDecoration } from './exportSteps';
import {
  changeFormat,
  changeOrientation,
  firstScreen,
  firstScreenDocument,
  newProject,
  openProject,
  saveProject,
  type DecorationProject,
  type Orientation,
} from './model';
import type { FrameLayer } from '../frames/types';
import { isTruncatedImage } from './model/truncatedImage';
import { startState, type DecorationState, type Edit } from './state';
import { errorMessages } from './texts';

export type DecorationTab = 'cadres' | 'decorations' | 'fond';

/** The screen's own settings: not in the document, not in the history. */
export interface ScreenSettings {
  sidebarTab: DecorationTab;
  frameCategory: string;
  frameSearch: string;
  exportFormat: ExportFormat;
  helpOpen: boolean;
  projectName: string;
}

type Flags = Omit<DecorationState, 'doc' | 'selectedItemId'>;

function naturalSize(image: DecodedImage): { width: number; height: number } {
  if ('naturalWidth' in image) return { width: image.naturalWidth, height: image.naturalHeight };
  return { width: image.width, height: image.height };
}

async function decodeImage(source: string): Promise<Decoded> {
  if (isTruncatedImage(source)) throw new Error('decoding failed');
  // Weighed from its header: a photo beyond the limit is never decoded.
  const tooLarge = chosenImageRefusal(source);
  if (tooLarge) throw new Error(tooLarge);
  const image = await decodeWithImageElement(source);
  const size = naturalSize(image);
  if (!(size.width > 0 && size.height > 0)) throw new Error('decoding failed');
  return { image, ...size };
}

/** What the limits weigh of a page. */
function pageContent(doc: DecorationProject) {
  return { items: doc.items, frameLayers: doc.frameLayers.length, sources: doc.frameLayers.map((layer) => layer.source) };
}

function readAsDataUrl(file: Blob): Promise<string> {
  return new Promise((resolve, reject) => {
    const reader = new FileReader();
    reader.onload = () => (typeof reader.result === 'string' ? resolve(reader.result) : reject(new Error(errorMessages.readFailed)));
    reader.onerror = () => reject(new Error(errorMessages.readFailed));
    reader.readAsDataURL(file);
  });
}

function alphaAt(image: DecodedImage, x: number, y: number): number {
  const alpha = canvasAlphaProbe((ctx) => ctx.drawImage(image, Math.floor(x), Math.floor(y), 1, 1, 0, 0, 1, 1));
  // Without a surface the centre cannot be checked; the frame is taken as it is.
  return alpha ?? 0;
}

const browserDialogs = {
  alert: (text: string) => window.alert(text),
  confirm: (text: string) => window.confirm(text),
  prompt: (text: string, preset: string) => window.prompt(text, preset),
};

export function useDecoration(active: boolean) {
  const history = useMemo(() => new History<DecorationProject>(firstScreenDocument()), []);
  const images = useMemo(() => new ImageCache(), []);
  const editor = useEditor<DecorationProject>(history);
  // While a pointer drag runs only the canvas follows the document (the stage draws it at each
  // move); the rest of the screen catches up when the drag records its step or ends.
  const shownVersion = useRef(history.version);
  const storeListener = useRef<() => void>(() => {});
  useSyncExternalStore(
    useCallback(
      (listener: () => void) => {
        storeListener.current = listener;
        return history.subscribe(listener);
      },
      [history],
    ),
    () => {
      if (!editor.dragRef.current) shownVersion.current = history.version;
      return shownVersion.current;
    },
  );
  const doc = history.current;
  /** After a drag: the screen shows the document as the drag left it, step or none. */
  const dragEnded = useCallback(() => storeListener.current(), []);
  // The editor record is new at every render; its parts are stable.
  const { select, selectedRef } = editor;

  const [flags, setFlagsState] = useState<Flags>(() => {
    const { selectedItemId: _none, ...start } = startState;
    return start;
  });
  const flagsRef = useRef<Flags>(flags);
  const setFlags = useCallback((patch: Partial<Flags>) => {
    flagsRef.current = { ...flagsRef.current, ...patch };
    setFlagsState(flagsRef.current);
  }, []);

  const [settings, setSettingsState] = useState<ScreenSettings>({
    sidebarTab: 'cadres',
    frameCategory: allCategories,
    frameSearch: '',
    exportFormat: defaultExportFormat,
    helpOpen: false,
    projectName: firstScreen.projectName,
  });
  const settingsRef = useRef(settings);
  const setSettings = useCallback((patch: Partial<ScreenSettings>) => {
    settingsRef.current = { ...settingsRef.current, ...patch };
    setSettingsState(settingsRef.current);
  }, []);

  const [renderTick, setRenderTick] = useState(0);
  const redraw = useCallback(() => setRenderTick((t) => t + 1), []);

  const state = useCallback(
    (): DecorationState => ({ ...flagsRef.current, doc: history.current, selectedItemId: selectedRef.current }),
    [history, selectedRef],
  );

  const apply = useCallback(
    (edit: Edit) => {
      const refusal = edit.doc ? additionRefusal(pageContent(history.current), pageContent(edit.doc)) : null;
      if (refusal) {
        browserDialogs.alert(additionRefusedPrefix + refusal);
        return;
      }
      // The selection first: the canvas redraws when the document changes, with it.
      if (edit.selectedItemId !== undefined) select(edit.selectedItemId);
      const { doc: _doc, selectedItemId: _item, ...rest } = edit;
      if (Object.keys(rest).length > 0) setFlags(rest);
      if (edit.doc) history.commit(edit.doc);
    },
    [history, select, setFlags],
  );

  const dialogs = browserDialogs;
  const commandEnv: CommandEnv = useMemo(() => ({ prompt: (m, p) => dialogs.prompt(m, p) }), [dialogs]);

  const run = useCallback(
    (id: CommandId) => {
      const edit = commands[id].run(state(), commandEnv);
      if (edit) apply(edit);
    },
    [state, apply, commandEnv],
  );

  const asyncEnv: AsyncEnv = useMemo(
    () => ({
      state,
      apply,
      setBusy: (busy) => setFlags({ busy }),
      alert: (text) => dialogs.alert(text),
      images,
      decode: decodeImage,
      readAsDataUrl,
      alphaAt,
    }),
    [state, apply, setFlags, dialogs, images],
  );

  const undo = useCallback(() => {
    if (!history.undo()) return;
    select(null);
    setFlags({ eraserOn: false });
  }, [history, select, setFlags]);

  const redo = useCallback(() => {
    if (!history.redo()) return;
    select(null);
    setFlags({ eraserOn: false });
  }, [history, select, setFlags]);

  // Keys act only while the workspace is the one shown.
  useEffect(() => {
    if (!active) return undefined;
    return armShortcuts(window, {
      hasSelection: () => selectedRef.current !== null,
      undo,
      redo,
      removeSelected: () => run('remove'),
      escape: () => {
        setFlags({ eraserOn: false });
        select(null);
      },
    });
  }, [active, undo, redo, run, setFlags, select, selectedRef]);

  const projectEnv = useMemo(
    () => ({
      commit: (next: DecorationProject) => history.commit(next),
      setSelectedLayer: (id: string | null) => setFlags({ selectedLayerId: id }),
      clearItemSelection: () => select(null),
      setProjectName: (projectName: string) => setSettings({ projectName }),
      setStatus: (statusMessage: string) => setFlags({ statusMessage }),
      alert: (text: string) => dialogs.alert(text),
      confirm: (text: string) => dialogs.confirm(text),
    }),
    [history, select, setFlags, setSettings, dialogs],
  );

  /** Applies an operation that takes an argument to the state as it is now. */
  const with_ = useCallback(
    <A extends unknown[]>(op: (s: DecorationState, ...args: A) => Edit | null) =>
      (...args: A) => {
        const edit = op(state(), ...args);
        if (edit) apply(edit);
      },
    [state, apply],
  );

  const actions = useMemo(
    () => ({
      run,
      apply,
      chooseFrame: with_(chooseFrame),
      addSolidFrame: with_(addSolidFrame),
      noFrame: () => run('noFrame'),
      selectLayer: (id: string) => apply(selectLayer(id)),
      updateLayer: with_((s, patch: Partial<Pick<FrameLayer, 'thickness' | 'color' | 'strokeMm'>>) => updateSelectedLayer(s, patch)),
      setBackground: with_(setBackground),
      setTextStyle: with_(setTextStyle),
      setBrush: (size: number) => apply(setBrush(size)),
      changeFormat: with_((s, name: string) => {
        const doc = changeFormat(s.doc, name);
        return doc && { doc };
      }),
      changeOrientation: with_((s, orientation: Orientation) => {
        const doc = changeOrientation(s.doc, orientation);
        return doc && { doc };
      }),
      addCorner: (src: string) => addImageFromSource(asyncEnv, src, true),
      undo,
      redo,
      importPhotos: (files: readonly Blob[]) => importImageFiles(asyncEnv, files, false),
      importDecorations: (files: readonly Blob[]) => importImageFiles(asyncEnv, files, true),
      importCustomFrame: (file: Blob | undefined) => importCustomFrame(asyncEnv, file),
      cutFrame: (id: (typeof frameCutCommands)[number]['id']) => frameCutCommands.find((c) => c.id === id)!.run(asyncEnv),
      newProject: () => newProject(projectEnv),
      openProject: (file: File) => openProject(file, projectEnv),
      saveProject: () => saveProject(history.current, settingsRef.current.projectName, projectEnv),
      exportPage: () =>
        exportDecoration({
          format: settingsRef.current.exportFormat,
          images,
          takeDocument: () => history.current,
          setBusy: (busy) => setFlags({ busy }),
          setStatus: (statusMessage) => setFlags({ statusMessage }),
        }),
      setSettings,
    }),
    [run, apply, with_, undo, redo, asyncEnv, projectEnv, history, images, setFlags, setSettings],
  );

  const current: DecorationState = { ...flags, doc, selectedItemId: editor.selectedId };
  return {
    state: current,
    settings,
    history,
    images,
    editor,
    renderTick,
    redraw,
    dragEnded,
    canUndo: history.canUndo,
    canRedo: history.canRedo,
    actions,
  };
}

export type Decoration = ReturnType<typeof useDecoration>;
export type DecorationActions = Decoration['actions'];
